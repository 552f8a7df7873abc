-- By keyboard and by pad, in English: the hall's bench has a second use on the second key, whose
-- bubble stands beside the first. Holding or letting go of the key does nothing more.
local story = require("lib.story")

local HALL = 1021
local LOOK = "Look(Clone)/Body"
local TIDY = "Use(Clone)/Body"

system_language("English")
begin(HALL)
story.settle()
story.walk_to("Bench")
wait_for(function() return active(TIDY) and active(LOOK) end, 5)
seconds(0.6)
local look_x = screen_position(LOOK)
local tidy_x = screen_position(TIDY)
assert(tidy_x < look_x, "the second bubble stands left of the first")
assert(text(TIDY .. "/Pop/Card/Title") == "Tidy", text(TIDY .. "/Pop/Card/Title"))
screenshot("two_bubbles")

key_down("Q")
assert(story.caption("Tidy") == "There. Every spanner back on its hook.")
screenshot("tidied")
seconds(1)
key_up("Q")
story.settle()
assert(not active("Lines/Bench/Card"), "the first key's event did not run")

-- Selected again, the bench offers both once more; the first key still looks.
story.walk_to("Start")
story.walk_to("Bench")
wait_for(function() return active(TIDY) and active(LOOK) end, 5)
seconds(0.6)
key("E")
story.caption("Bench")
story.settle()

-- On a pad the second key is the west button, and the bubble shows that.
story.stick_to("Start")
story.stick_to("Bench")
wait_for(function() return active(TIDY) and active(LOOK) end, 5)
seconds(0.6)
screenshot("pad_bubbles")
pad("West")
story.caption("Tidy")
