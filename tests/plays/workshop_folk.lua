-- The townsfolk's room: Henna wonders about the tram as one comes in, and calls out when her bell
-- is rung; she wanders and talks, and remembers it; the tram comes and goes; the
-- lamplighter paces; old Orvane sleeps through walkers, wakes for runners, and catches one who
-- lingers in his sight.
local story = require("lib.story")
local near, x, VELMOR = story.near, story.x, story.VELMOR
local FOLK, HENNA, FOLK_SAVE = 1025, 1025001, 1025
local THOUGHT, CALL = "HennaWonders(Clone)", "HennaCalls(Clone)"

local function y(path)
    local _, height = position(path)
    return height
end

--- Walks up to Henna and presses the key, again if she has walked off meanwhile, until she says
--- that line. Tells whether the keys were held off as the player went up to her.
local function talk_to_henna(line)
    for _ = 1, 6 do
        wait_for(function()
            local was = x(HENNA)
            frames(10)
            return x(HENNA) == was
        end, 20)
        story.walk_to(x(HENNA) - 0.25)
        seconds(0.6)
        -- The keys are shut from the frame that hears the press until the walk has ended, however
        -- short the walk is: she may face either way, and the player stops on the side she faces.
        key("E")
        local held = not input_enabled()
        frames(3)
        if pcall(wait_for, function() return active("Lines/" .. line .. "/Card") end, 6) then
            return held
        end
    end
    error("Henna could not be talked to")
end

--- Waits while something is true, at most for a while, and says whether it stopped.
local function changes(probe, seconds_at_most)
    local was = probe()
    local ok = pcall(wait_for, function() return probe() ~= was end, seconds_at_most)
    return ok
end

-- From chapter select, so that the start menu offers to continue.
system_language("English")
story.begin_in_workshop()
story.walk_to("FolkDoor")
seconds(0.6)
screenshot("hall_door")
key("E")
story.settle()
assert(level() == FOLK and near(x(), x("Door"), 0.3), "level " .. level())
assert(saves()[#saves()].save_point == FOLK_SAVE)

-- Coming in, one sees Henna wonder about the tram: the thought goes with her as she wanders, and
-- fades by itself. The player steps in as she sets off from a rest.
local function henna_moves(frames_apart)
    local was = x(HENNA)
    frames(frames_apart)
    return x(HENNA) ~= was
end
-- Short of her trigger first, so that she has walked but little before the player steps in.
story.walk_to(1.2)
wait_for(function() return not henna_moves(10) end, 20)
wait_for(function() return henna_moves(2) end, 20)
story.walk_to(1.7)
wait_for(function() return exists(THOUGHT) end, 2)
assert(exists("RoleTips/" .. THOUGHT))
local thought_from = x(HENNA)
assert(near(x(THOUGHT), thought_from, 0.001))
wait_for(function() return math.abs(x(HENNA) - thought_from) > 0.3 end, 4.5)
assert(near(x(THOUGHT), x(HENNA), 0.001), "the thought goes with her")
wait_for(function() return not henna_moves(10) end, 3)
story.walk_to(x(HENNA) - 0.9)
seconds(0.6)
assert(exists(THOUGHT) and near(x(THOUGHT), x(HENNA), 0.001))
screenshot("henna_wonders")
wait_for(function() return not exists(THOUGHT) end, 6)

-- Her bell rings, and she calls out; her words stay where she said them as she goes on. The bell
-- is rung as she sets off from a rest, which is never beside it.
story.walk_to("Bell")
wait_for(function() return not henna_moves(10) end, 20)
wait_for(function() return henna_moves(2) end, 20)
key("E")
wait_for(function() return exists(CALL) end, 2)
assert(playing("event:/SFX/Bell"))
local said_at = x(CALL)
assert(near(said_at, x(HENNA), 0.05), "made over her head")
frames(12)
screenshot("henna_calls")
wait_for(function() return math.abs(x(HENNA) - said_at) > 0.6 end, 3)
assert(near(x(CALL), said_at, 0.001), "the call stays where it was said")
screenshot("call_stays")
wait_for(function() return not exists(CALL) end, 7)
story.walk_to(1.2)

-- Henna wanders between her standing points, in steps, with rests.
local from = x(HENNA)
wait_for(function() return math.abs(x(HENNA) - from) > 0.3 end, 60)
local a = x(HENNA)
frames(6)
assert(x(HENNA) ~= a, "caught between two of her steps")
screenshot("henna_wanders")
-- She picks her next point at random, and may pick where she stands, several times over.
assert(changes(function() return x(HENNA) end, 60))

-- Talking to her walks the player up to her with the keys held off, and they face each other.
assert(talk_to_henna("Greeting"), "the keys wait while the player walks up to her")
assert(facing(VELMOR) == -facing(HENNA))
local before = x(HENNA)
assert(story.caption("Greeting"):match("tram’s late"))
screenshot("greeting")
seconds(1)
assert(near(x(HENNA), before, 0.001), "she stands still while she talks")
story.settle()
assert(saves()[#saves()].save_point == FOLK_SAVE)
wait_for(function() return math.abs(x(HENNA) - before) > 0.2 end, 60)

-- On the way, a tin can flies off as the player bumps into it; the lamplighter paces by his
-- behaviour tree.
local can = x("Can")
story.walk_to(6.6)
assert(x("Can") > can + 0.3, "the can flew off")
local pacing = x("Lamplighter")
wait_for(function() return math.abs(x("Lamplighter") - pacing) > 0.3 end, 20)
screenshot("lamplighter")

-- Henna remembers the greeting after a restart: the game continues here, and she talks on.
restart()
story.start_menu()
assert(focused():match("Continue"), focused())
key("Return")
story.settle()
assert(level() == FOLK, "level " .. level())
talk_to_henna("Again")
assert(story.caption("Again"):match("Orvane"))
assert(not active("Lines/Greeting/Card"))
screenshot("again")
story.settle()

-- The tram comes down, takes those who queue, leaves another or two, and goes back up.
story.walk_to(10.7)
-- Halfway down, and not on its way up: the player may have come in as it left.
wait_for(function()
    local was = y("TramStop/Tram/Car")
    frames(1)
    local now = y("TramStop/Tram/Car")
    return now < was and now < 1.2 and now > 0.6
end, 40)
screenshot("tram_coming")
wait_for(function() return y("TramStop/Tram/Car") == 0 end, 5)
seconds(1.5)
screenshot("tram_boarding")
wait_for(function() return y("TramStop/Tram/Car") > 1 end, 10)
screenshot("tram_going")
wait_for(function() return y("TramStop/Tram/Car") == 2 end, 5)

-- Walking past Orvane does not wake him.
assert(not active("Guard/Tips"))
story.walk_to(18.4)
assert(not active("Guard/Tips") and active("Cellar"))
seconds(1)
screenshot("asleep")

-- Running past from his right wakes him. He watches the side that the runner came from, where the
-- cellar steps are shut until he sits down again; the runner is out of sight on his left.
key("LeftShift")
key_down("A")
wait_for(function() return active("Guard/Tips") end, 5)
assert(not active("Cellar"), "the steps are shut while he watches the right")
wait_for(function() return x() < 16.6 end, 5)
key_up("A")
seconds(0.3)
screenshot("awake")
wait_for(function() return active("Cellar") end, 5)
assert(player_enabled() and level() == FOLK)
seconds(1.5)
screenshot("dozing_again")
key("LeftShift")
story.walk_to(14.2)

-- Running up from his left and stopping beside him gets one caught, and the room starts over.
key("LeftShift")
key_down("D")
wait_for(function() return x() > 16.3 end, 10)
key_up("D")
wait_for(function() return active("Guard/SeenLeft") end, 5)
assert(not player_enabled(), "he holds the one that he caught")
assert(active("Cellar"), "a runner on his left leaves the steps open")
seconds(0.3)
screenshot("caught")
wait_for(function() return not active("Guard/SeenLeft") end, 10)
story.settle()
assert(level() == FOLK and input_enabled() and player_enabled())
assert(not active("Guard/Tips"))
screenshot("restarted")
