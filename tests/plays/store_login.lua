-- The first mobile store: the menu waits for a login and the store's age check.
local start = require("lib.start")

system_language("English")
store("first")
start.past_consent()
seconds(1)
assert(active("StartPanel/FirstStoreLogin") and not active("StartPanel/NewGame"))
assert(not active("StartPanel/AnyKey"), "the hint to press any key stays up")
screenshot("login")
key("Space")
frames(30)
assert(not active("StartPanel/NewGame"), "any key opened the menu past the store")

-- A cancelled login, then one that fails, only tell the log.
store_login("cancel")
key("Return")
frames(5)
assert(logged("用户取消登录") and active("StartPanel/FirstStoreLogin"))
store_login("error", "no network")
click("StartPanel/FirstStoreLogin")
frames(5)
assert(logged("登录失败，出现异常：no network"))

store_login("ok", "union-7")
click("StartPanel/FirstStoreLogin")
wait_for(function() return active("StartPanel/NewGame") end)
assert(logged("登录成功") and not active("StartPanel/FirstStoreLogin"))
seconds(1)
screenshot("menu")

-- Logged in already: the next start checks that account at once.
restart()
store("first", "union-7")
start.past_consent()
wait_for(function() return active("StartPanel/NewGame") end)
assert(not active("StartPanel/FirstStoreLogin"))

-- The store logs the player out: the login comes back.
store_send(1001)
frames(2)
assert(store_account() == "" and active("StartPanel/FirstStoreLogin"))
assert(not active("StartPanel/NewGame"))
store_send(1200)
frames(2)
assert(active("StartPanel/FirstStoreLogin"))
screenshot("logged_out")

-- Too long at play: the notice offers to quit or to switch accounts.
store_check(1030)
store_login("ok", "union-8")
plug("PS")
pad("South")
wait_for(function() return shown("FCM/FCM_4") and input_enabled() end)
seconds(1)
screenshot("notice")
click("FCM/FCM_4/Switch")
wait_for(function() return not shown("FCM/FCM_4") end)
assert(store_account() == "")
