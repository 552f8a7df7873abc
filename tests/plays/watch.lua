-- The HUD's watch: wound in the Workshop's hall, it opens when that save is continued; R, a click
-- and the pad's trigger run its list.
local story = require("lib.story")

system_language("English")
story.begin_in_workshop()
assert(state(50019) == 0 and alpha("GamePanel/Watch") == 0)
story.operate("Clock")
story.caption("Clock")
assert(state(50019) == 1)
screenshot("wound")
story.settle()

seconds(1)

restart()
story.start_menu()
assert(focused() == "StartPanel/Continue")
key("Return")
wait_for(function() return exists("GamePanel/Watch") end, 20)
assert(state(50019) == 1)
wait_for(function() return level() == story.HALL and not shown("TransitionPanel") end, 20)
assert(logged("尝试开启"))
seconds(0.4)
screenshot("opening")
seconds(2)
screenshot("tucked")

key("R")
wait_for(function() return shown("SubtitlePanel") end)
wait_for(function() return active("SubtitlePanel/Next") end)
screenshot("list")
key("E")
wait_for(function() return not shown("SubtitlePanel") end)
story.settle()

-- The pointer slides it out; a click runs the list again.
mouse_move("GamePanel/Watch/Face")
seconds(0.5)
screenshot("slid_out")
click("GamePanel/Watch/Face")
wait_for(function() return active("SubtitlePanel/Next") end)
key("E")
wait_for(function() return not shown("SubtitlePanel") end)
story.settle()

plug("Xbox")
pad("LeftTrigger")
wait_for(function() return shown("SubtitlePanel") end)
