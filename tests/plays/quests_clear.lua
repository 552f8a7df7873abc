-- The quest list never hides the role that the player leads, nor a door: with the side quest
-- making it long, it stays faded over Velmor standing still at the west ends of the quay and the
-- inn, after a pick-up and its caption and after the menu, and comes back once she is clear of it.
-- A fisher's bubble beneath it fades it while he speaks. It fades only for what it hides: walking east from the breakwater's west end, where the signpost
-- back to the quay slides out under the list, leaves it clear. The room's name above it shows on
-- coming in, and fades after a while.
local chapter = require("lib.chapter")
local story = require("lib.story")

local LIST = "GamePanel/Quests/Board/Sheet/List"
local TITLE = "GamePanel/Quests/Board/Sheet/Title"

local function faded() return alpha(LIST) < 0.5 end
local function clear() return alpha(LIST) == 1 end

--- Picks up the thing that lies off the path, and waits until its caption and card have gone.
local function pick_up(thing)
    story.operate(thing)
    story.caption(thing)
    story.settle()
    seconds(1)
end

--- Walks to a place beneath the list, and opens and closes the menu there: input shuts and comes
--- back, as it does round a pick-up and its caption.
local function stand_beneath(x)
    story.walk_to(x)
    seconds(1)
    key("Tab")
    wait_for(function() return shown("TabPanel") and input_enabled() end, 5)
    key("Escape")
    wait_for(function() return not shown("TabPanel") and input_enabled() end, 5)
    story.settle()
    seconds(1)
end

system_language("English")
story.new_game()
story.take_matches()
story.operate("NoticeBoard")
story.caption("Notice")
story.settle()

-- On the open quay nothing is beneath the list.
story.walk_to(-2.6)
seconds(1)
assert(clear(), "the list shows over the open street")

pick_up("Bottle")
stand_beneath(story.x("WestEnd") + 0.3)
assert(faded(), "Velmor stands beneath the list after the bottle's caption and the menu")
screenshot("bottle")
story.walk_to(-2.6)
wait_for(clear, 2)

story.go_through("InnDoor", story.INN)
pick_up("Hook")
stand_beneath(0.3)
assert(faded(), "Velmor stands beneath the list after the hook's caption and the menu")
screenshot("hook")
story.walk_to(story.x(story.BRASK) - 0.4)
wait_for(clear, 2)
screenshot("clear")

-- The room's name is news for a while only.
assert(alpha(TITLE) == 0, "the inn's name has faded")

story.use(story.x(story.BRASK) - 0.4)
chapter.lever(chapter.KEYS)
story.go_through("Door", story.QUAY)
chapter.lead(chapter.KEYS, story.VELMOR)
story.go_through("ToBreakwater", story.BREAKWATER)
assert(text(TITLE) == "The Breakwater" and alpha(TITLE) == 1, "the name shows on coming in")
screenshot("breakwater_west_end")
-- Walking east, the signpost slides out under the list: the list fades while the sign lies deep
-- beneath it, and not while only a corner of the sign is there, nor once more than half of it has
-- left the screen.
local faded_over_the_sign = false
local screenshotted = false
for x = story.x() + 0.2, -0.6, 0.2 do
    story.walk_to(x)
    seconds(0.5)
    local sign = screen_position("ToQuay/View")
    if sign > 150 and sign < 300 then
        faded_over_the_sign = faded_over_the_sign or faded()
        if not screenshotted then
            screenshot("signpost_under_the_list")
            screenshotted = true
        end
    elseif sign < 0 then
        assert(clear(), string.format("the list fades over a signpost gone from the screen (x = %.2f)", story.x()))
    end
end
assert(faded_over_the_sign, "the list hides the signpost")
wait_for(function() return alpha(TITLE) == 0 end, 8)

-- The fisher's bubble comes up beneath the list, which fades while he speaks and comes back after.
local BUBBLE = "Fisher/Bubble/Face/Body"
story.walk_to(story.x("Fisher") + 2.0)
wait_for(function() return not active(BUBBLE) end, 15)
wait_for(function() return active(BUBBLE) end, 15)
seconds(0.4)
assert(faded(), "the list fades over the fisher's bubble")
screenshot("bubble_under_the_list")
wait_for(function() return not active(BUBBLE) end, 15)
wait_for(clear, 2)
