-- The PC store's notice in Chinese, answered by a pad.
local start = require("lib.start")

system_language("ChineseSimplified")
store("pc", "9")
start.past_consent()
assert(saved("9/SettingData"))
store_event([[{"actions": [{"action": {"title": "温馨提示", "content": "你今天已经玩了一个小时，休息一下吧。"}}]}]])
wait_for(function() return shown("FCM_02") and input_enabled() end)
seconds(1)
screenshot("notice")
plug("PS")
pad("South")
wait_for(function() return not shown("FCM_02") end)
assert(not has_quit())

-- Shown again, it answers the pad again.
store_event([[{"actions": [{"action": {"title": "温馨提示", "content": "又过了一个小时。"}}]}]])
wait_for(function() return shown("FCM_02") and input_enabled() end)
seconds(1)
screenshot("again")
pad("South")
wait_for(function() return not shown("FCM_02") end)
