-- By a PlayStation pad, in Chinese: the quay's net-mender chatters, the history opens and closes by
-- its stick press and hushes her, and on the breakwater the notice, the sketches and the narration
-- are worked by the pad's buttons.
local story = require("lib.story")

local BUBBLE = "NetMender/Bubble/Face/Body"

local function closed(panel)
    wait_for(function() return not exists(panel) and input_enabled() end)
end

system_language("ChineseSimplified")
begin(story.QUAY)
plug("PS")
story.settle()

story.stick_to(2.45)
wait_for(function() return active(BUBBLE) end, 15)
seconds(0.3)
screenshot("quay_bubble")
pad("RightStickPress")
wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end)
assert(not active(BUBBLE), "she keeps quiet while the history is open")
assert(text("DialogueRecordPanel/Frame/Title") == "对话记录")
screenshot("history")
pad("RightStickPress")
closed("DialogueRecordPanel")

story.go_through("ToBreakwater", story.BREAKWATER)
story.pad_operate("HarbourNotice")
wait_for(function() return shown("CheckPanel") and input_enabled() end)
seconds(0.5)
assert(text("CheckPanel/Frame/Title") == "港务长告示")
screenshot("notice")
stick(0, -1)
seconds(0.8)
stick(0, 0)
screenshot("notice_scrolled")
pad("East")
closed("CheckPanel")

story.pad_operate("Sketchbook")
wait_for(function() return active("SketchTitle/Card/Start") and input_enabled() end)
screenshot("comic_title")
pad("South")
wait_for(function() return not active("SketchTitle/Card/Start") and input_enabled() end, 5)
for _ = 1, 2 do
    pad("West")
    seconds(1)
    wait_for(input_enabled)
end
wait_for(function() return active("SketchClose") and input_enabled() end, 5)
seconds(0.5)
screenshot("comic_end")
pad("South")
wait_for(function() return shown("DialogueUnlockPanel") end, 5)
seconds(0.4)
assert(text("DialogueUnlockPanel/Plate/Content"):match("^新话题 · 守塔人去了哪里"), text("DialogueUnlockPanel/Plate/Content"))
screenshot("unlock_toast")
closed("SketchTitle")
story.settle()

story.pad_operate("Lookout")
wait_for(function() return active("SubtitlePanel/Next") end, 12)
assert(text("SubtitlePanel/Line"):match("七条船"))
screenshot("subtitle")
pad("South")
closed("SubtitlePanel")
story.settle()
assert(input_enabled())
