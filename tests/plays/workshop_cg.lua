-- The stage's peephole in the rope loft, by pad: the first cut-scene plays between black
-- transitions with the quest view hidden and the player held, and hands the view back where it
-- was; the second ends in a teleport to the hall.
local story = require("lib.story")

local ROPES = 1026
local BOARD = "GamePanel/Quests/Board"

--- Waits for a line of the cut-scene to be typed, and goes on with the pad.
local function line(shot)
    wait_for(function() return active("SubtitlePanel/Next") end, 10)
    seconds(0.3)
    if shot then
        screenshot(shot)
    end
    pad("South")
    wait_for(function() return not shown("SubtitlePanel") end, 5)
end

local function staged(name)
    return exists(name) or exists(name .. "(Clone)")
end

system_language("English")
begin(ROPES)
plug("Xbox")
story.settle()
story.stick_to("Peephole")
seconds(0.6)
screenshot("peephole")
local x = story.x()
assert(alpha(BOARD) > 0.9)

pad("South")
wait_for(function() return shown("TransitionPanel_CG") end, 5)
seconds(0.2)
screenshot("transition_in")
wait_for(function() return staged("Rehearsal") and not shown("TransitionPanel_CG") end, 5)
assert(not player_enabled(), "the player is held while the cut-scene plays")
assert(alpha(BOARD) < 0.05, "the quest view hides during the cut-scene")
line("rehearsal")
line()
wait_for(function() return active("Lamp/Glow") end, 10)
seconds(0.3)
screenshot("rehearsal_lamp")
wait_for(function() return shown("TransitionPanel_CG") end, 10)
screenshot("transition_out")
wait_for(function() return not staged("Rehearsal") end, 5)
story.settle()
assert(level() == ROPES and story.near(story.x(), x), "back where the cut-scene began")
assert(alpha(BOARD) > 0.9, "the quest view is back")
screenshot("back_in_the_loft")

-- The second time the cut-scene ends in the hall.
pad("South")
wait_for(function() return staged("Farewell") and not shown("TransitionPanel_CG") end, 5)
line("farewell")
wait_for(function() return level() == story.HALL end, 20)
story.settle()
assert(not staged("Farewell"), "the cut-scene goes with the teleport")
assert(story.near(story.x(), story.x("RopesDoor"), 0.3), "out by the hall's door to the loft")
assert(alpha(BOARD) > 0.9)
screenshot("in_the_hall")
