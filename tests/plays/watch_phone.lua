-- phone
-- The HUD's watch on a phone, in Chinese: a tap runs its list.
local story = require("lib.story")

system_language("ChineseSimplified")
story.begin_in_workshop()
story.operate("Clock")
story.caption("Clock")
screenshot("wound")
story.settle()
seconds(1)

restart()
story.start_menu()
key("Return")
wait_for(function() return exists("GamePanel/Watch") and level() == story.HALL end, 20)
wait_for(function() return not shown("TransitionPanel") end, 20)
story.settle()
screenshot("tucked")
touch("GamePanel/Watch/Face")
wait_for(function() return active("SubtitlePanel/Next") end)
screenshot("list")
touch("SubtitlePanel/Next")
wait_for(function() return not shown("SubtitlePanel") end)
