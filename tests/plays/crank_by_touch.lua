-- phone: the crank turned by taps where a newcomer taps, as its hint bids: the screen's middle, the
-- crank itself and where the hand key stood, never the hint's own glyph; its "let go" still answers
-- its own tap.
local chapter = require("lib.chapter")
local story = require("lib.story")

local TOUCH = chapter.TOUCH

local ANYWHERE = setmetatable({}, {__index = TOUCH})
local spots = nil
function ANYWHERE.tap()
    if not spots then
        -- The first tap lets go (a tap that something else took would fail here), and Brask takes
        -- hold again where he stands.
        touch("QTEPanel/Plate/Cancel")
        wait_for(function() return not shown("QTEPanel") end, 5)
        story.settle()
        seconds(1)
        TOUCH.press()
        wait_for(function() return shown("QTEPanel") end, 10)
        seconds(0.5)
        local width, height = screen_size()
        local crank_x, crank_y = screen_position("Crank")
        local hand_x, hand_y = screen_position("GamePanel/Touch/Use")
        spots = {{width / 2, height * 0.45}, {crank_x, crank_y}, {hand_x, hand_y}}
        return
    end
    local spot = table.remove(spots, 1)
    table.insert(spots, spot)
    touch(spot[1], spot[2])
end

system_language("ChineseSimplified")
for _, step in ipairs({"new_game", "quay", "inn", "lever", "bridge", "door", "safe", "unlock"}) do
    chapter[step](TOUCH)
end
chapter.crank(ANYWHERE)
