-- By an Xbox pad alone, in Chinese: the chapter's quest comes with its toast and its steps, the
-- HUD's control tips show the pad's buttons, and the list fades away while the net-mender talks.
local story = require("lib.story")
local talk = require("lib.talk")

local ACCEPT = "QuestPushPanel/Accept"
local MAIN = "GamePanel/List/MainQuest(Clone)"
local VIEW = "GamePanel/Quests"

system_language("ChineseSimplified")
begin(story.QUAY)
plug("Xbox")

wait_for(function() return active(ACCEPT) end, 20)
seconds(0.5)
assert(text(ACCEPT .. "/Plate/Content") == "让灯塔重新亮起来")
assert(text(ACCEPT .. "/Plate/Header") == "新任务")
screenshot("accept")
story.settle()
assert(text(MAIN .. "/Content") == "让灯塔重新亮起来")
assert(text(MAIN .. "/SubQuest(Clone)/Text") == "去旅店找布拉斯克")
assert(text("GamePanel/Quests/Board/Sheet/Title") ~= "")

-- The tips show the buttons of the pad in use.
story.stick_to(2.75)
assert(input_mode() == "Xbox")
assert(active("GamePanel/Tips/Tips0") and text("GamePanel/Tips/Tips0/Tab/Label") == "菜单")
screenshot("tips")

-- A talk hides the list, and it comes back when the talk is over.
pad("South")
wait_for(function() return talk.open() and input_enabled() end, 10)
wait_for(function() return alpha(VIEW) == 0 end, 3)
screenshot("talk")
local said = 0
while shown(talk.PANEL) and said < 20 do
    seconds(4)
    pad("South")
    said = said + 1
end
wait_for(function() return not shown(talk.PANEL) end, 10)
wait_for(function() return alpha(VIEW) == 1 end, 3)
screenshot("after_talk")
