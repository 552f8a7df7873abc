-- phone
-- The second mobile store checks only the player's age; the menu opens once it has passed.
local start = require("lib.start")

system_language("ChineseSimplified")
store("second")
store_check(1)
start.past_consent()
seconds(1)
assert(active("StartPanel/SecondStoreLogin") and not active("StartPanel/NewGame"))
screenshot("refused")

store_check(500)
touch("StartPanel/SecondStoreLogin")
wait_for(function() return active("StartPanel/NewGame") end)
assert(not active("StartPanel/SecondStoreLogin"))
seconds(1)
screenshot("passed")
