-- By keyboard, in English: with both roles in hand, the HUD's role switch fades out while the
-- history hushes the level, and comes back a few seconds after it has closed.
local story = require("lib.story")

system_language("English")
story.new_game()
story.fetch_brask()
story.settle()
wait_for(function() return active("GamePanel/Roles") end, 10)
seconds(4)
screenshot("hud")

key("H")
wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end)
seconds(0.5)
screenshot("hud_hidden")
key("H")
wait_for(function() return not exists("DialogueRecordPanel") and input_enabled() end)
seconds(1)
screenshot("hud_still_hidden")
seconds(3)
screenshot("hud_back")
assert(input_enabled())
