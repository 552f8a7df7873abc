-- The Workshop's course, with the companion along: a ladder, two jumps, a wall and the stairs up
-- into the loft and down again.
local story = require("lib.story")
local near, BRASK, VELMOR = story.near, story.BRASK, story.VELMOR
local COURSE, LOFT = 1023, 1024

local function y(entity) return select(2, position(entity)) end
local function both_at(x, height, tolerance)
    for _, role in ipairs({BRASK, VELMOR}) do
        if not (near(story.x(role), x, tolerance or 0.5) and near(y(role), height, 0.03)) then
            return false
        end
    end
    return true
end
local function free() return input_enabled() and player_enabled() end

--- Climbs the wall from its foot to its top with the focused role, and over it.
local function climb_wall(role)
    story.operate(10.05)
    seconds(1.2)
    key_down("W")
    wait_for(function() return y(role) > 1.85 end, 5)
    screenshot("on_the_wall_" .. role)
    wait_for(function() return y(role) > 2.05 end, 5)
    key_up("W")
    seconds(0.5)
    key("E")
    wait_for(function() return near(y(role), 2.3, 0.01) and free() end, 10)
    story.settle()
end

system_language("English")
begin(story.HALL)
story.settle()

-- A signposted door in the hall leads to the course, where Brask is waiting.
story.walk_to("CourseDoor")
seconds(0.6)
screenshot("hall_door")
key("E")
wait_for(function() return level() == COURSE end, 20)
story.caption("Welcome")
screenshot("welcome")
story.settle()
assert(near(story.x(BRASK), story.x(VELMOR), 0.7), "Brask follows Velmor")

-- Up the ladder: he goes first, and she after him.
story.operate(3.6)
wait_for(function() return y(BRASK) > 0.5 end, 10)
screenshot("ladder_follower")
wait_for(function() return y(VELMOR) > 0.4 end, 10)
screenshot("on_the_ladder")
wait_for(function() return both_at(3.6, 1.2, 0.45) and free() end, 15)
story.settle()

-- Two jumps over the gap, by way of the crates.
story.operate(5.75)
assert(not input_enabled(), "a jump shuts the input")
wait_for(function() return y(VELMOR) > 1.5 end, 5)
screenshot("mid_jump")
wait_for(function() return y(BRASK) > 1.5 end, 5)
screenshot("follower_mid_jump")
wait_for(function() return both_at(7.7, 1.2, 0.45) and free() end, 15)
story.settle()

-- The wall: each climbs it in turn, while the other waits.
climb_wall(VELMOR)
assert(near(story.x(VELMOR), 10.45) and near(y(BRASK), 1.2, 0.03))
story.switch_to(BRASK)
climb_wall(BRASK)
assert(both_at(10.45, 2.3, 0.5))
screenshot("both_on_the_ledge")

-- The stairs lead up into the loft; the one who follows goes first.
story.operate(10.85)
seconds(1.1)
screenshot("on_the_stairs")
wait_for(function() return level() == LOFT end, 20)
story.settle()
assert(both_at(1.75, 0, 0.7), "both are in the loft")
screenshot("loft")
story.operate("Lookout")
story.caption("Lookout")
screenshot("lookout")
story.settle()

-- And down again, back onto the ledge.
story.operate(1.25)
seconds(1.3)
screenshot("down_the_stairs")
wait_for(function() return level() == COURSE end, 20)
story.settle()
assert(both_at(10.45, 2.3, 0.7), "both are back in the course")
screenshot("back")
assert(input_enabled() and player_enabled())
