-- The chapter by keyboard at 1080p, with the quest list as long as the story makes it: at each
-- step the west end of the room, where the list lies, is walked, and no bubble that shows there
-- may lie under the list. On the breakwater the lifebelt's bubble keeps clear of the fisher's.
local chapter = require("lib.chapter")
local story = require("lib.story")

local LIST = "GamePanel/Quests/Board/Sheet/List"
local PROMPTS = {"Use", "Talk", "Look", "Enter", "PickUp"}
local FISHER = "Fisher/Bubble/Face/Body/Card"
-- From the west wall of each room, on the ground, eastward.
local WEST = {[1011] = -6.8, [1012] = 0.3, [1013] = -5.1, [1014] = 0.3}
local STRIDE, STRIDES = 0.15, 24

local function meet(a, b)
    return a.left < b.right and a.right > b.left and a.bottom < b.top and a.top > b.bottom
end

--- The card of the bubble shown, if any.
local function shown_prompt()
    for _, name in ipairs(PROMPTS) do
        local card = name .. "(Clone)/Body/Pop/Card"
        if active(card) then
            return card
        end
    end
end

local function prompt_clear_of_list(where)
    local card = shown_prompt()
    if card and exists(LIST .. "/MainQuest(Clone)") then
        assert(not meet(screen_rect(card), screen_rect(LIST)),
               string.format("in level %d at x = %.2f, %s lies under the quest list (%s)", level(),
                             story.x(), card, where))
    end
end

--- Walks the west end of the room eastward, and back to where the role stood.
local function walk_the_west_end(step)
    local west = WEST[level()]
    local _, height = position(focus_role())
    if not west or height > 0.5 or not player_enabled() then
        return
    end
    local back = story.x()
    for stride = 0, STRIDES do
        story.walk_to(west + stride * STRIDE)
        seconds(0.45)
        prompt_clear_of_list(step)
    end
    story.walk_to(back)
    story.settle()
end

system_language("English")
window(2400, 1350)
time_limit(900)
for _, step in ipairs(chapter.STEPS) do
    chapter[step[1]](chapter.KEYS)
    if step[1] == "lamp" then
        break
    end
    walk_the_west_end(step[1])
    if step[1] == "bridge" then
        story.walk_to("Lifebelt")
        wait_for(function() return active(FISHER) end, 20)
        seconds(0.3)
        screenshot("lifebelt_and_fisher")
        assert(shown_prompt() and not meet(screen_rect(shown_prompt()), screen_rect(FISHER)),
               "the lifebelt's bubble lies over the fisher's")
        story.walk_to(0)
        story.settle()
    end
end
