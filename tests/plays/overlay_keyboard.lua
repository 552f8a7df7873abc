-- By keyboard, in English: a fisher's bubble that hushes while the history is open, the
-- harbourmaster's notice, the keeper's sketches with their unlock toast, and the narration over the
-- dark tower.
local story = require("lib.story")

local BUBBLE = "Fisher/Bubble/Face/Body"
local EFFECTS = "bus:/Master/AllEffect"

local function closed(panel)
    wait_for(function() return not exists(panel) and input_enabled() end)
end

system_language("English")
begin(story.BREAKWATER)
story.settle()

-- The fisher grumbles now and then, but not while the history is open.
wait_for(function() return active(BUBBLE) end, 10)
assert(text(BUBBLE .. "/Card/Line") == "The boats need to see a light before the flood.")
screenshot("bubble")
key("H")
wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end)
assert(not active(BUBBLE), "a bubble hushes while the level's talk is hushed")
seconds(6)
assert(not active(BUBBLE))
screenshot("history")
key("H")
closed("DialogueRecordPanel")

-- The notice scrolls, and closes with its key.
story.operate("HarbourNotice")
wait_for(function() return shown("CheckPanel") and input_enabled() end)
seconds(0.5)
screenshot("notice")
assert(text("CheckPanel/Frame/Title"):match("Harbourmaster"))
key_down("S")
seconds(1)
key_up("S")
screenshot("notice_scrolled")
key("Escape")
closed("CheckPanel")

-- The sketches open one frame at a time, and their end opens a topic.
story.operate("Sketchbook")
wait_for(function() return active("SketchTitle/Card/Start") and input_enabled() end)
screenshot("comic_title")
key("Space")
seconds(0.5)
assert(active("SketchTitle/Card/Start"), "only the start key begins the reading")
key("E")
wait_for(function() return not active("SketchTitle/Card/Start") and input_enabled() end, 5)
screenshot("comic_first")
key("Space")
seconds(1)
wait_for(input_enabled)
key("Space")
wait_for(function() return active("SketchClose") and input_enabled() end, 5)
seconds(0.5)
screenshot("comic_end")
key("E")
wait_for(function() return shown("DialogueUnlockPanel") end, 5)
seconds(0.4)
screenshot("unlock_toast")
assert(text("DialogueUnlockPanel/Plate/Content"):match("^New topic: Where the Keeper Went"), text("DialogueUnlockPanel/Plate/Content"))
closed("SketchTitle")
story.settle()

-- The narration types with the effects fading in, and goes on by its key.
story.operate("Lookout")
wait_for(function() return shown("SubtitlePanel") end)
seconds(1)
assert(not input_enabled(), "typing holds the keys")
assert(bus_volume(EFFECTS) < 1, "the effects come in slowly")
screenshot("subtitle_typing")
wait_for(function() return active("SubtitlePanel/Next") end, 10)
assert(text("SubtitlePanel/Line"):match("Seven boats"))
screenshot("subtitle")
key("E")
closed("SubtitlePanel")
assert(bus_volume(EFFECTS) == 1 and bus_volume("bus:/Master") == 1)
story.settle()
assert(input_enabled())
