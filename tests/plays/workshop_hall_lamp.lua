-- By keyboard: a lamp of the Workshop's hall sways when Velmor walks beneath it, and comes to rest.
local story = require("lib.story")

local HALL = 1021
local GLOW = "SwayingLamp/Lamp/Glow"

begin(HALL)
story.settle()
local rest = position(GLOW)
local farthest = 0
key_down("D")
wait_for(function()
    farthest = math.max(farthest, math.abs(position(GLOW) - rest))
    return story.x() > story.x("SwayingLamp") + 0.1
end, 20)
key_up("D")
seconds(0.3)
screenshot("swaying")
wait_for(function()
    farthest = math.max(farthest, math.abs(position(GLOW) - rest))
    return farthest > 0.03
end, 3)
seconds(4)
assert(story.near(position(GLOW), rest, 0.002), "the lamp comes to rest")
