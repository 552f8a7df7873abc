-- Each role carries its own things, and the bag shown is the leader's, by keyboard in English: the
-- tab menu names whose it is, Brask leaves the lamp's matches to Velmor, and at the lighthouse
-- door the one without the spare key says who has it, and the picker offers the leader's.
local chapter = require("lib.chapter")
local story = require("lib.story")
local KEYS, BRASK, VELMOR = chapter.KEYS, story.BRASK, story.VELMOR
local HEADING = "TabPanel/Frame/Heading"

--- Opens the tab menu, and gives its heading and the title of the first thing in it, if any.
local function bag(picture)
    key("Tab")
    wait_for(function() return shown("TabPanel") and input_enabled() end)
    seconds(0.5)
    screenshot(picture)
    local first = active("TabPanel/Frame/About") and text("TabPanel/Frame/About/Title") or nil
    local heading = text(HEADING)
    key("Escape")
    wait_for(function() return not shown("TabPanel") and input_enabled() end)
    story.settle()
    return heading, first
end

system_language("English")
chapter.new_game(KEYS)
-- The matches are left on their barrel for now.
chapter.go_through(KEYS, "InnDoor", story.INN)
chapter.use(KEYS, story.x(BRASK) - 0.4)
chapter.switch_to(KEYS, BRASK)
local heading, first = bag("brask_bag")
assert(heading == "What Brask Carries" and first == nil, heading)

chapter.go_through(KEYS, "Door", story.QUAY)
chapter.operate(KEYS, "Matches")
story.caption("NotForBrask")
screenshot("not_for_brask")
story.settle()
assert(items(story.MATCHES) == 0 and active("Matches"), "the matches wait for Velmor")
chapter.switch_to(KEYS, VELMOR)
story.take_matches()
heading, first = bag("velmor_bag")
assert(heading == "What Velmor Carries" and first == "Matches", heading)

-- Brask opens the safe, so the spare key is his.
chapter.go_through(KEYS, "InnDoor", story.INN)
chapter.lever(KEYS)
chapter.bridge(KEYS)
chapter.door(KEYS)
chapter.lead(KEYS, BRASK)
chapter.safe(KEYS)
chapter.switch_to(KEYS, VELMOR)
chapter.operate(KEYS, "LighthouseDoor")
story.caption("KeyWithBrask")
screenshot("key_with_brask")
story.settle()
assert(state(chapter.DOOR_UNLOCKED) == 0)

chapter.switch_to(KEYS, BRASK)
chapter.operate(KEYS, "LighthouseDoor")
wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
assert(text("ItemTabPanel/Frame/Heading") == "What Brask Carries", text("ItemTabPanel/Frame/Heading"))
chapter.choose_item(KEYS, "Spare Key", "brask_picker")
story.caption("Unlocked")
wait_for(function() return level() == chapter.LIGHTHOUSE end, 20)
assert(state(chapter.DOOR_UNLOCKED) == 1)
