-- The Workshop's device room: crates pushed and pulled, a chest too heavy for Brask, a crank and
-- the forge's bellows worked by the timing key, and a finished crank that stays finished.
local story = require("lib.story")
local talk = require("lib.talk")
local near, x, BRASK, VELMOR = story.near, story.x, story.BRASK, story.VELMOR
local DEVICES = 1022

--- Taps the timing key every `gap` seconds, `count` times.
local function tap(count, gap)
    for _ = 1, count do
        key("Space")
        seconds(gap)
    end
end

local function bar()
    return shown("QTEPanel")
end

--- Where the prompt bubble of a thing is on the screen, its foot `height` above the thing: a part
--- of the thing `rise` above it gives the scale.
local function bubble_over(thing, height, part, rise)
    local x, y = screen_position(thing)
    local _, y2 = screen_position(part)
    local _, screen_height = screen_size()
    return x, y + (y2 - y) / rise * height + 60 * screen_height / 1080
end

--- Taps briskly until the device is done.
local function tap_through()
    for _ = 1, 60 do
        if not bar() then
            return
        end
        tap(1, 0.15)
    end
    error("the bar never filled")
end

system_language("English")
story.begin_in_workshop()
story.walk_to("DevicesDoor")
seconds(0.6)
screenshot("hall_door")
story.go_through("DevicesDoor", DEVICES)
assert(focus_role() == VELMOR)
wait_for(function() return position(BRASK) ~= nil end)
screenshot("arrived")

-- Velmor takes the crate by its left grip, pushes it, pulls it back, and pushes it home.
local crate = x("Crate")
story.walk_to(crate - 0.3)
seconds(0.6)
key("E")
seconds(1.2)
key_down("D")
seconds(1)
screenshot("push")
key_up("D")
frames(3)
assert(x("Crate") > crate + 0.2, "pushed")
assert(near(x("Crate") - x(VELMOR), 0.29, 0.03), "the crate keeps beside Velmor")
local pushed = x("Crate")
key_down("A")
seconds(0.8)
screenshot("pull")
key_up("A")
frames(3)
assert(x("Crate") < pushed - 0.15 and facing(VELMOR) == 1, "pulled, still facing the crate")
key_down("D")
wait_for(function() return active("Lines/Shelf/Card") end, 15)
key_up("D")
assert(near(x("Crate"), x("Furniture/Chalk"), 0.1), "the crate is home")
story.caption("Shelf")
screenshot("crate_home")
wait_for(function() return not active("Crate/LeftGrip") and not active("Crate/RightGrip") end, 6)
story.settle()

-- A cancelled crank leaves role switching to the key.
story.walk_to(x("Crank") - 0.2)
seconds(0.6)
key("E")
wait_for(bar, 5)
seconds(0.3)
tap(3, 0.2)
screenshot("crank_working")
key("Escape")
wait_for(function() return not bar() end, 5)
story.settle()
story.switch_to(BRASK)

-- The chest is too heavy for Brask, and he says so.
story.walk_to(x("Chest") - 0.34)
seconds(0.6)
key("E")
talk.wait_line("Velmor")
screenshot("brask_refused")
seconds(4)
key("E")
talk.over()
assert(near(x("Chest"), 4.6))
story.settle()
story.switch_to(VELMOR)

-- The crank by the mouse, worked to its end.
story.walk_to(x("Crank") - 0.2)
seconds(0.8)
click(bubble_over("Crank", 0.9, "Crank/Wheel", 0.3))
wait_for(bar, 5)
seconds(0.3)
tap(6, 0.2)
screenshot("crank_turning")
tap_through()
story.caption("Shutter")
screenshot("shutter_up")
story.settle()
assert(active("Window/Rolled") and not active("Window/Shutter"))

-- The bellows: too slow a hand lets the bar drain, and a quick one fills it.
story.walk_to(x("Bellows") - 0.2)
seconds(0.6)
key("E")
wait_for(bar, 5)
seconds(0.3)
tap(2, 0.3)
seconds(1.5)
screenshot("bellows_draining")
seconds(1.5)
key("Escape")
wait_for(function() return not bar() end, 5)
assert(active("Bellows/Handle") and not active("Forge/Fire"), "let go, the forge is still cold")
story.settle()
key("E")
wait_for(bar, 5)
seconds(0.3)
tap(4, 0.15)
screenshot("bellows_working")
assert(playing("event:/SFX/Bellows"), "the bellows wheeze while they work")
tap_through()
seconds(1.5)
assert(not active("Bellows/Handle") and active("Bellows/View") and active("Forge/Fire"))
assert(not playing("event:/SFX/Bellows") and playing("event:/SFX/Hearth"))
story.caption("Forge")
screenshot("forge_lit")
story.settle()
assert(saves()[#saves()].save_point == DEVICES)

-- Velmor pushes the chest to the window end, where the boards groan under it.
story.walk_to(x("Chest") - 0.34)
seconds(0.6)
key("E")
seconds(1.2)
local groans = play_count("event:/SFX/Door")
key_down("D")
wait_for(function() return active("Lines/Boards/Card") end, 15)
key_up("D")
assert(play_count("event:/SFX/Door") == groans + 1, "groans " .. play_count("event:/SFX/Door") - groans)
assert(x("Chest") > 4.85, "the chest at " .. x("Chest"))
story.caption("Boards")
screenshot("boards")
key("E")
story.settle()

-- After a restart, Continue comes back to a crank that is finished for good.
restart()
story.start_menu()
click("StartPanel/Continue")
story.settle()
assert(level() == DEVICES)
assert(active("Window/Rolled") and not active("Window/Shutter") and active("Forge/Fire"))
assert(near(x("Crate"), x("Furniture/Chalk"), 0.1) and not active("Crate/LeftGrip"), "the crate too")
story.walk_to(x("Crank") - 0.2)
seconds(0.8)
key("E")
seconds(1)
assert(not bar() and player_enabled(), "the crank is spent")
screenshot("resumed")
key("C")
story.settle()
assert(focus_role() == BRASK and input_enabled())

-- The evening light of the rolled-up shutter reaches the hall, under the device room's door.
story.go_through("Door", story.HALL)
assert(active("DevicesDoor/Sunset"))
story.walk_to(x("DevicesDoor") + 0.9)
seconds(1)
screenshot("hall_sunset")
