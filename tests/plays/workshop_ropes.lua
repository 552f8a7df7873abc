-- The rope loft, through its door in the Workshop's hall: the ropes sway as the role walks through
-- them and settle, the load drops and rests, and the ramp leads up through the shelf of grating,
-- which then holds the role. Boards and iron sound different underfoot.
local story = require("lib.story")

local ROPES = 1026
local BOARDS = {"event:/SFX/Step/Wood", "event:/SFX/Step/WoodRun"}
local IRON = {"event:/SFX/Step/Metal", "event:/SFX/Step/MetalRun"}

local function steps(events)
    return play_count(events[1]) + play_count(events[2])
end

local function y(what)
    local _, height = position(what or focus_role())
    return height
end

system_language("English")
begin(story.HALL)
story.settle()
story.walk_to("RopesDoor")
seconds(0.6)
screenshot("hall_door")
key("E")
story.settle()
assert(level() == ROPES, "the door led to level " .. level())

-- The ropes.
local boards = steps(BOARDS)
key_down("D")
wait_for(function() return story.x() >= 2.2 end, 10)
screenshot("ropes_swinging")
wait_for(function() return story.x() >= 2.9 end, 10)
key_up("D")
seconds(0.3)
screenshot("ropes_after")
assert(steps(BOARDS) > boards, "no footsteps on the boards")
assert(steps(IRON) == 0)
seconds(4)
screenshot("ropes_settled")

-- The load.
local crate_x, crate_y = position("Hoist/Crate")
assert(crate_y > 0.5, "the load should hang at first")
story.operate("Lever")
wait_for(function() return y("Hoist/Crate") < crate_y - 0.1 end, 5)
screenshot("load_falling")
wait_for(function() return y("Hoist/Crate") < 0.2 end, 5)
screenshot("load_fallen")
seconds(1.5)
local rest_x, rest_y = position("Hoist/Crate")
seconds(1)
local later_x, later_y = position("Hoist/Crate")
assert(math.abs(rest_x - later_x) < 0.005 and math.abs(rest_y - later_y) < 0.005, "the load should rest")
assert(rest_y < 0.05 and math.abs(rest_x - crate_x) < 0.6, "it rests on the floor below the hoist")
screenshot("load_resting")
story.settle()

-- The ramp and the shelf.
local iron = steps(IRON)
key_down("D")
wait_for(function() return story.x() >= 6.0 end, 10)
assert(y() < 0.6 and y() > 0.4, "the role is on the ramp, within the shelf")
screenshot("ramp_through_shelf")
wait_for(function() return story.x() >= 7.1 end, 10)
key_up("D")
seconds(0.8)
assert(story.near(y(), 0.6, 0.03), "the role should stand on the shelf, not at " .. y())
assert(steps(IRON) > iron, "no footsteps on the iron")
screenshot("on_the_shelf")
boards = steps(BOARDS)
key_down("D")
wait_for(function() return story.x() >= 8.2 end, 10)
key_up("D")
seconds(0.6)
assert(y() < 0.02, "off the end of the shelf, down to the floor")

-- From below, the shelf lets the role pass.
key_down("A")
wait_for(function() return story.x() <= 7.2 end, 10)
assert(y() < 0.02, "under the shelf the role stays on the floor")
screenshot("under_the_shelf")
key_up("A")
seconds(0.5)
assert(steps(BOARDS) > boards)
assert(input_enabled())
