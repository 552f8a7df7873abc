-- The PC store's build: its player's own save folder, achievements, its notices and its going away.
local start = require("lib.start")
local story = require("lib.story")

system_language("English")
store("pc", "4071")
story.start_menu()
assert(logged("正常完成初始化"))
assert(saved("4071/SettingData") and not saved("SettingData"), "the settings are not the player's")

-- The opening brings the first entry into the archives: the store hears of progress only.
story.choose_new_game()
story.settle()
wait_for(function() return achievement_progress("30001") == 0 end)
assert(#achievements() == 0)
assert(saved("4071/ProfileData"))

-- The harbourmaster's notice and the five things found off the first chapter's path, as one who
-- has walked it and read the notice has them; then the keeper's log on the cabinet's shelf
-- completes the notes, and the store hears of it.
start.unlock_console()
for _, id in ipairs({1, 61, 62, 63, 64, 65}) do
    start.command("archives.unlock_item " .. id)
end
assert(#achievements() == 0)
story.leave()
story.to_workshop()
story.walk_to("CabinetDoor")
story.go_through("CabinetDoor", 1029)
story.operate("Negative")
story.caption("Shelf")
wait_for(function() return #achievements() > 0 end)
assert(#achievements() == 1 and achievements()[1] == "20003")
story.settle()

-- One action: the notice only tells.
store_event([[{"actions": [{"action": {"type": {"id": 1, "name": "tip"},
  "title": "A word from the store", "content": "You have played for an hour.",
  "display_duration_seconds": 10}}], "xx": ""}]])
wait_for(function() return shown("FCM_02") and input_enabled() end)
assert(logged("防沉迷A") and text("FCM_02/Title") == "A word from the store")
seconds(1)
screenshot("one_action")
key("Return")
wait_for(function() return not shown("FCM_02") end)
assert(not has_quit())

-- Malformed messages are logged and change nothing.
expect_error("防沉迷消息无法读取")
store_event("{not json")
frames(3)
expect_error("防沉迷消息无法读取")
store_event([[{"actions": [{"action": {"title": "no content"}}]}]])
frames(3)
assert(not shown("FCM_02"))

-- Online again only logs.
store_state(1)
frames(3)
assert(logged("Online 强制退出") and not has_quit())

-- Two actions: its button saves, leaves and quits.
store_event([[{"actions": [{"action": {"title": "Time to stop", "content": "Your time today is up."}},
  {"action": {"title": "", "content": ""}}]}]])
wait_for(function() return shown("FCM_02") and input_enabled() end)
assert(logged("防沉迷B"))
seconds(1)
screenshot("two_actions")
local before = #saves()
click("FCM_02/Close")
wait_for(has_quit, 20)
restart()
store("pc", "4071")
start.past_consent()
assert(#saves() >= before)

-- The store going offline quits.
store_state(2)
frames(3)
assert(has_quit())
