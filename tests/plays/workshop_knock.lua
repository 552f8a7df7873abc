-- By keyboard, in English: a house door on the townsfolk's street opens at a knock, offers nothing
-- more while it stands open, and shuts again once Velmor walks on.
local story = require("lib.story")

local FOLK = 1025
local DOOR = "event:/SFX/Door"
local BUBBLE = "Use(Clone)/Body"

system_language("English")
begin(FOLK)
story.settle()
story.walk_to("HouseDoor")
wait_for(function() return active(BUBBLE) end, 5)
seconds(0.6)
assert(text(BUBBLE .. "/Pop/Card/Title") == "Knock")
screenshot("door_shut")
local creaks = play_count(DOOR)
key("E")
assert(story.caption("Knock") == "Nobody in, and the latch is loose: a knock, and it swings open.")
assert(play_count(DOOR) == creaks + 1, "it creaks open")
screenshot("door_open")
story.settle()
assert(not active(BUBBLE), "an open door offers nothing")

story.walk_to(story.x("HouseDoor") + 0.8)
seconds(1.6)
assert(play_count(DOOR) == creaks + 2, "it shuts behind her")
screenshot("door_shut_again")
story.walk_to("HouseDoor")
wait_for(function() return active(BUBBLE) end, 5)
