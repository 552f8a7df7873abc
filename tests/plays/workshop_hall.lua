-- By keyboard, in English: a lamp of the Workshop's hall sways when Velmor walks beneath it and
-- comes to rest with a clink; the clock's works, still at first, run once the watch is wound, also
-- after a load.
local story = require("lib.story")

local HALL = 1021
local GLOW = "SwayingLamp/Lamp/Glow"

system_language("English")
story.begin_in_workshop()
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
local clinks = play_count("event:/SFX/Chain")
seconds(4)
assert(story.near(position(GLOW), rest, 0.002), "the lamp comes to rest")
assert(play_count("event:/SFX/Chain") > clinks, "and its chain clinks as it does")

story.walk_to("Clock")
seconds(0.6)
screenshot("works_still")
assert(animation("Clock/Works") == "stopped")
key("E")
story.caption("Clock")
assert(state(50019) == 1)
assert(animation("Clock/Works") == "wound", "its works turn briskly")
wait_for(function() return animation("Clock/Works") == "wound_def" end, 3)
screenshot("works_turning")
story.settle()
seconds(1)

restart()
story.start_menu()
assert(focused() == "StartPanel/Continue")
key("Return")
wait_for(function() return level() == HALL and not shown("TransitionPanel") end, 20)
story.settle()
seconds(3)
assert(animation("Clock/Works") == "wound_def", "still running after a load")
screenshot("works_after_load")
