-- The maze of doors behind the rope loft: each room lights the door that is the way on, a wrong
-- door starts the count again, and three right doors in a row lead back out into the loft. The
-- sign in a room switches straight back to the loft, in place.
local story = require("lib.story")

local ROPES = 1026
local ROOMS = {[1031] = true, [1032] = true, [1033] = true}

local function in_maze()
    return ROOMS[level()] == true
end

--- The door that the glow is over.
local function way_on()
    if active("RightDoor/Glow") then
        assert(not active("LeftDoor/Glow"), "both doors are lit")
        return "RightDoor"
    end
    assert(active("LeftDoor/Glow"), "no door is lit")
    return "LeftDoor"
end

local function other(door)
    return door == "LeftDoor" and "RightDoor" or "LeftDoor"
end

local function through(door)
    local from = level()
    story.use(door)
    return from
end

system_language("English")
begin(ROPES)
story.settle()
story.walk_to("MazeDoor")
seconds(0.6)
screenshot("maze_door")
key("E")
story.settle()
assert(in_maze(), "the maze door led to level " .. level())
screenshot("first_room")

-- Two right doors, then a wrong one: the count starts again.
for _ = 1, 2 do
    local from = through(way_on())
    assert(in_maze() and level() ~= from, "a right door leads to another room, not " .. level())
end
screenshot("third_room")
local from = through(other(way_on()))
assert(in_maze() and level() ~= from, "a wrong door leads to another room")

-- Three right doors in a row lead out, at the maze door, walking in from the loft's far edge.
for step = 1, 3 do
    if step < 3 then
        through(way_on())
        assert(in_maze(), "out of the maze after only " .. step .. " right doors")
    else
        story.operate(way_on())
    end
end
wait_for(function() return level() == ROPES and story.x() > 8.8 end, 20)
assert(not input_enabled(), "the role is walked in from beyond the edge")
seconds(1)
screenshot("walking_in")
story.settle()
assert(level() == ROPES, "three right doors should lead out, not to " .. level())
assert(story.near(story.x(), 8.2, 0.05), "out by the maze door, not at " .. story.x())
screenshot("out_of_the_maze")

-- In again, and straight back by the sign: the switch in place puts the role beside the door.
story.use("MazeDoor")
assert(in_maze())
story.operate("WayBack")
screenshot("way_back")
story.settle()
assert(level() == ROPES, "the sign should switch back to the loft, not to " .. level())
assert(story.near(story.x(), 7.7, 0.05), "the switch places the role at 7.7, not " .. story.x())
screenshot("back_in_the_loft")

-- By the way in, a sign leads back to the start menu, saving on the way.
restart()
begin(ROPES)
story.settle()
story.walk_to("StartMenu")
seconds(0.6)
screenshot("start_menu_sign")
local before = #saves()
key("E")
wait_for(function() return shown("StartPanel") and input_enabled() end, 20)
assert(level() == 0, "the world is left")
assert(#saves() > before, "leaving saves first")
seconds(1)
screenshot("start_menu")
