-- phone: in English, the quest's toast and list beside the touch controls, no key tips, and the
-- talk history opened from the HUD by a tap and closed by another.
local story = require("lib.story")

local ACCEPT = "QuestPushPanel/Accept"

system_language("English")
begin(story.QUAY)
wait_for(function() return active(ACCEPT) end, 20)
seconds(0.5)
assert(text(ACCEPT .. "/Plate/Content") == "Bring back the light of the lighthouse")
screenshot("accept")
story.settle()
assert(not active("GamePanel/Quests/Tips"), "a phone shows no key tips")
assert(text("GamePanel/List/MainQuest(Clone)/Content") == "Bring back the light of the lighthouse")
screenshot("list")

touch("GamePanel/History")
wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end)
screenshot("history")
touch("DialogueRecordPanel/Close")
wait_for(function() return not shown("DialogueRecordPanel") and input_enabled() end)
story.settle()
assert(active("GamePanel/Touch/Stick"))
