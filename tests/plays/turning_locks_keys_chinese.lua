-- The turning locks by the keyboard alone, in Chinese at 1280 x 720. The ring door lock in the
-- Workshop's mechanism room: tried while its arcs cover the bolts, half turned and closed, opened
-- again from the start, carried through a restart and opened by the keys, its lamp lit for good.
-- Then under the headland: the stone elevator raised, and the stone door's dial turned wrong, half
-- turned and closed, carried through a restart and solved; the door rolls aside with its talk.
local locks = require("lib.locks")
local rotary = require("lib.rotary")
local story = require("lib.story")
local talk = require("lib.talk")

local LOCK, DIAL = rotary.LOCK, rotary.DIAL
local rings, door, dial, lamps = rotary.rings, rotary.door, rotary.dial, rotary.lamps
local ready, close = locks.ready, locks.close

local function hold(name, duration)
    key_down(name)
    seconds(duration)
    key_up(name)
    rotary.rings_rest()
end

local function turn(name, times)
    for _ = 1, times or 1 do
        key(name)
        seconds(1.5)
    end
end

-- A desktop of 1600 x 900, whose window is 1280 x 720.
window(1600, 900)
system_language("ChineseSimplified")
rotary.to_the_room()
story.walk_to("RingLock")
assert(text("RingLock/Sign/Face/Label") ~= "", "the station has its sign")

-- Opened with the left gear in hand: its two rings light up, the inner one does not.
story.operate("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, rings())
assert(focused() == LOCK .. "/GearLeft", focused())
assert(rotary.ring_look(1):find("Light") and rotary.ring_look(2):find("Light"), rotary.ring_look(1))
assert(not rotary.ring_look(3):find("Light"), rotary.ring_look(3))
screenshot("ring_lock")

-- A try with both bolts covered jams them, and the door stays shut; Escape waits for the shake.
key("Space")
frames(5)
assert(door() == "wrong" and rotary.jammed(), door())
screenshot("ring_lock_wrong")
key("Escape")
frames(5)
assert(shown(LOCK), "no close while the bolts shake")
seconds(2.5)
assert(door() == "wrong_def", door())

-- Tab takes the right gear: the inner two rings turn, the outer one stays.
key("Tab")
frames(3)
assert(focused() == LOCK .. "/GearRight", focused())
assert(rotary.ring_look(3):find("Light") and not rotary.ring_look(1):find("Light"))
hold("A", 0.5)
local half = rings()
assert(half:match("^20 ") and half ~= rotary.RINGS_AT_FIRST, half)
screenshot("ring_lock_half")
close(LOCK)
assert(state(rotary.LOCK_OPEN) == 0)

story.operate("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, "each opening starts from the template: " .. rings())
close(LOCK)

locks.save_and_continue("ChineseSimplified", rotary.ROOM)
assert(not active("RingLock/Lit"))
story.operate("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, rings())
-- The left gear, turned back for a second: both its rings leave the bolts.
hold("D", 1.0)
assert(not rotary.jammed())
key("Space")
frames(5)
assert(door() == "right", door())
screenshot("ring_lock_open")
wait_for(function() return not shown(LOCK) end, 10)
story.caption("RingLockOpen")
screenshot("ring_lock_caption")
story.settle()
assert(state(rotary.LOCK_OPEN) == 1 and active("RingLock/Lit"))

locks.save_and_continue("ChineseSimplified", rotary.ROOM)
assert(state(rotary.LOCK_OPEN) == 1 and active("RingLock/Lit"), "the lamp stays lit")

-- Under the headland, by chapter select.
rotary.to_the_mine_foot()
screenshot("mine_foot")
rotary.raise_slab()

story.operate("StoneDoor")
ready(DIAL)
assert(dial() == rotary.DIAL_AT_FIRST, dial())
assert(focused() == DIAL .. "/Centre", focused())
assert(lamps() == ".o.o..", lamps())
screenshot("dial")
-- Q turns the centre back a sixth: other faces meet other discs, and the lamps follow.
turn("Q")
assert(dial() == "5323020" and lamps() == "......", dial() .. " " .. lamps())
-- Keys wait while a disc turns.
key("E")
frames(2)
key("E")
seconds(1.5)
assert(dial() == "0323020" and lamps() == ".o.o..", "one turn at a time: " .. dial())
turn("W")
assert(focused() == DIAL .. "/Disc1", focused())
turn("E", 2)
assert(dial() == "0123020", dial())
screenshot("dial_half")
close(DIAL)
assert(state(rotary.DOOR_OPEN) == 0)

locks.save_and_continue("ChineseSimplified", rotary.MINE_FOOT)
assert(state(rotary.SLAB_UP) == 1 and not active("StoneLift"), "the slab stays up")
story.operate("StoneDoor")
ready(DIAL)
assert(dial() == rotary.DIAL_AT_FIRST, "each opening starts from the template: " .. dial())
turn("E", 2)
rotary.steer(rotary.disc("Disc1"), "W")
turn("E", 2)
rotary.steer(rotary.disc("Disc2"))
turn("E", 2)
rotary.steer(rotary.disc("Disc3"))
turn("E", 2)
rotary.steer(rotary.disc("Disc4"))
turn("E")
rotary.steer(rotary.disc("Disc5"))
turn("E", 2)
rotary.steer(rotary.disc("Disc6"))
key("E")
seconds(1.5)
assert(dial() == "2101101" and lamps() == "ooo.oo", dial() .. " " .. lamps())
key("E")
wait_for(function() return lamps() == "oooooo" end, 3)
screenshot("dial_open")
wait_for(function() return not shown(DIAL) end, 15)
assert(state(rotary.DOOR_OPEN) == 1)
rotary.door_talk("灯油", function() key("E") end)
story.settle()
assert(animation("StoneDoor") == "open" or animation("StoneDoor") == "open_idle", animation("StoneDoor"))
screenshot("door_open")

locks.save_and_continue("ChineseSimplified", rotary.MINE_FOOT)
assert(state(rotary.DOOR_OPEN) == 1 and animation("StoneDoor") == "open_idle", "the door stays open")
