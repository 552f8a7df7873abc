-- phone
-- The first mobile store on a phone, in Chinese: log in by touch, and the notice that stops play.
local start = require("lib.start")

system_language("ChineseSimplified")
store("first")
start.past_consent()
seconds(1)
assert(active("StartPanel/FirstStoreLogin"))
screenshot("login")
touch("StartPanel/FirstStoreLogin")
wait_for(function() return active("StartPanel/NewGame") end)
seconds(1)
screenshot("menu")

store_send(1050)
wait_for(function() return shown("FCM/FCM_4") and input_enabled() end)
seconds(1)
screenshot("notice")
touch("FCM/FCM_4/Switch")
wait_for(function() return not shown("FCM/FCM_4") end)
assert(store_account() == "")
