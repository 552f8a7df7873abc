-- By a pad, in Chinese: Brask lets go of the crank with the back button and, standing where he is,
-- is offered it again once it may be taken again; the bottom button then takes hold of it.
local chapter = require("lib.chapter")
local story = require("lib.story")

local PAD = chapter.PAD
local PROMPT = "Use(Clone)/Body/Pop/Card"

system_language("ChineseSimplified")
for _, step in ipairs({"new_game", "quay", "inn", "lever", "bridge", "door", "safe", "unlock"}) do
    chapter[step](PAD)
end
chapter.operate(PAD, "Ladder")
wait_for(function() return chapter.y(story.VELMOR) > 1.1 and chapter.y(story.BRASK) > 1.1 end, 20)
story.settle()
chapter.operate(PAD, story.x("Crank") - 0.2)
story.caption("Stiff")
story.settle()
chapter.switch_to(PAD, story.BRASK)

PAD.walk_to(story.x("Crank") - 0.2)
wait_for(function() return active(PROMPT) end, 5)
local turn = text(PROMPT)
PAD.press()
wait_for(function() return shown("QTEPanel") end, 10)
seconds(0.5)
assert(not active(PROMPT), "the prompt stays up while Brask holds the crank")

pad("East")
wait_for(function() return not shown("QTEPanel") end, 5)
local at = story.x()
wait_for(function() return active(PROMPT) end, 6)
assert(text(PROMPT) == turn and story.x() == at, "the crank is offered again where Brask stands")
seconds(0.5)
screenshot("offered_again")
PAD.press()
wait_for(function() return shown("QTEPanel") end, 10)
