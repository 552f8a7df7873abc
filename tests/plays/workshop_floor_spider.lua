-- By keyboard: in the room of small lives, the spider on the flagstones draws its legs in while
-- Velmor runs past it, and lets them out again after; walking past leaves it be.
local story = require("lib.story")

local CREATURES = 1027
local LEGS = "FloorSpider/Body"

begin(CREATURES)
story.settle()
assert(animation(LEGS) == "rest")
story.walk_to(3.0)
assert(animation(LEGS) == "rest", "walking past leaves it be")
story.settle()

key("LeftShift")
key_down("A")
wait_for(function() return animation(LEGS) == "flinch" end, 5)
frames(6)
screenshot("flinching")
wait_for(function() return story.x() < 1.4 end, 5)
key_up("A")
key("LeftShift")
wait_for(function() return animation(LEGS) == "rest" end, 2)
screenshot("at_rest")
