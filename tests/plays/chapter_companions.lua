-- Two people, never one figure with two heads, by keyboard in English: up the lighthouse's ladder
-- together, the one up first makes room at the top for the other; at the crank, which Velmor
-- tried first, she stands clear of Brask while he turns it.
local chapter = require("lib.chapter")
local story = require("lib.story")
local KEYS, BRASK, VELMOR = chapter.KEYS, story.BRASK, story.VELMOR

local function apart()
    return math.abs(story.x(BRASK) - story.x(VELMOR))
end

system_language("English")
for _, step in ipairs({"new_game", "quay", "inn", "lever", "bridge", "door", "safe", "unlock"}) do
    chapter[step](KEYS)
end

chapter.operate(KEYS, "Ladder")
wait_for(function()
    return story.near(chapter.y(VELMOR), 1.2, 0.03) and story.near(chapter.y(BRASK), 1.2, 0.03)
end, 20)
story.settle()
screenshot("ladder_top")
assert(apart() > 0.35, "apart at the top of the ladder: " .. apart())

chapter.operate(KEYS, story.x("Crank") - 0.2)
story.caption("Stiff")
story.settle()
chapter.switch_to(KEYS, BRASK)
chapter.operate(KEYS, story.x("Crank") - 0.2)
wait_for(function() return shown("QTEPanel") end, 10)
seconds(1.5)
screenshot("cranking")
assert(apart() > 0.25, "Velmor stands clear of Brask at the crank: " .. apart())
for _ = 1, 60 do
    if not shown("QTEPanel") then
        break
    end
    KEYS.tap()
    seconds(0.15)
end
story.caption("Raised")
story.settle()
assert(state(chapter.GRATE_UP) == 1)
