-- The room of small lives, through its door in the Workshop's hall: the beetle and the spider move
-- by themselves, the sparrows fly off as the role comes near and come back once it has gone, and
-- the chicks scatter. Flagstones and straw sound different underfoot, and the dandelion clock's
-- seeds drift across the screen.
local story = require("lib.story")

local CREATURES = 1027
local STONE = {"event:/SFX/Step/Stone", "event:/SFX/Step/StoneRun"}
local STRAW = {"event:/SFX/Step/Straw", "event:/SFX/Step/StrawRun"}

local function steps(events)
    return play_count(events[1]) + play_count(events[2])
end

local function y(what)
    local _, height = position(what)
    return height
end

local function moved(path, seconds_apart)
    local x1, y1 = position(path)
    seconds(seconds_apart)
    local x2, y2 = position(path)
    return math.abs(x2 - x1) + math.abs(y2 - y1) > 0.005
end

system_language("English")
begin(story.HALL)
story.settle()
story.go_through("CreaturesDoor", CREATURES)

-- The beetle and the spider go about their business.
assert(moved("Beetle", 3), "the beetle should crawl")
screenshot("beetle_and_spider")
local stone = steps(STONE)
story.walk_to(3.2)
assert(steps(STONE) > stone, "no footsteps on the flagstones")
assert(steps(STRAW) == 0)
screenshot("under_the_spider")

-- The sparrow on the floor takes to its perch on the wall.
local straw = steps(STRAW)
key_down("D")
wait_for(function() return y("PerchingSparrow/Bird") > 0.2 end, 10)
key_up("D")
frames(12)
screenshot("sparrow_flying")
assert(steps(STRAW) > straw, "no footsteps on the straw")
wait_for(function() return y("PerchingSparrow/Bird") > 1.0 end, 10)
seconds(0.5)
local perch_x, perch_y = position("Perches/Perch")
assert(story.near(position("PerchingSparrow/Bird"), perch_x, 0.01) and story.near(y("PerchingSparrow/Bird"), perch_y, 0.01))

-- The other flies off to the rafters.
key_down("D")
wait_for(function() return y("Sparrow/Bird") > 0.2 end, 10)
key_up("D")
frames(10)
screenshot("sparrow_off")
wait_for(function() return y("Sparrow/Bird") > 1.1 end, 10)

-- The chicks scatter.
local chicks = {}
for i = 1, 3 do
    chicks[i] = position("Brood/Chick" .. i)
end
story.walk_to(7.3)
seconds(1.2)
screenshot("chicks_scatter")
local scattered = 0
for i = 1, 3 do
    if math.abs(position("Brood/Chick" .. i) - chicks[i]) > 0.1 then
        scattered = scattered + 1
    end
end
assert(scattered > 0, "the chicks should run from the role")

-- Once the role has gone, the sparrows come back down.
story.walk_to(2.0)
wait_for(function() return y("Sparrow/Bird") < 0.01 and y("PerchingSparrow/Bird") < 0.01 end, 20)
assert(story.near(position("Sparrow/Bird"), position("Sparrow"), 0.01), "home again")
story.walk_to(3.5)
seconds(0.5)
screenshot("sparrows_back")
assert(input_enabled())

-- A breath on the dandelion clock sends its seeds up across the screen, over the room; they go
-- by themselves, and the pot has grown a new clock by then.
local SEEDS = "UiRoot/Seeds(Clone)"
story.walk_to(story.x("Dandelion") - 0.25)
seconds(0.6)
key("E")
frames(2)
assert(exists(SEEDS) and not active("Dandelion/Clock"))
assert(input_enabled() and player_enabled(), "one may walk on while they drift")
seconds(1)
screenshot("dandelion_seeds")
wait_for(function() return not exists(SEEDS) end, 4)
wait_for(function() return active("Dandelion/Clock") end, 1)
screenshot("dandelion_again")
