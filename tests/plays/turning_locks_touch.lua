-- phone: the turning locks by a finger, in English. The ring door lock in the Workshop's mechanism
-- room: tapped while its arcs cover the bolts, a gear held down and closed by the close button,
-- opened again from the start, carried through a restart and opened, its lamp lit for good. Then
-- under the headland: the stone elevator raised by taps, and the stone door's dial tapped wrong,
-- half turned and closed, carried through a restart and solved; the door rolls aside with its talk.
local cellar = require("lib.cellar")
local locks = require("lib.locks")
local rotary = require("lib.rotary")
local story = require("lib.story")
local talk = require("lib.talk")

local LOCK, DIAL = rotary.LOCK, rotary.DIAL
local rings, door, dial, lamps = rotary.rings, rotary.door, rotary.dial, rotary.lamps
local use, close = locks.use_by_touch, locks.close_by_touch

local function ready(panel) locks.ready(panel, 20) end

--- Holds a finger on a gear, which turns it (and its rings) back.
local function hold_gear(gear, duration)
    touch_down(rotary.lock_part(gear))
    seconds(duration)
    touch_up()
    rotary.rings_rest()
end

local function tap_disc(name, times) rotary.turn_disc(touch, name, times) end

system_language("English")
rotary.to_the_room(use)

use("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, rings())
assert(not active(rotary.lock_part("Footer")), "a phone shows no key hints")
screenshot("ring_lock")
-- A tap on the unlock button turns no gear, so it tries the lock at once.
touch(rotary.lock_part("Unlock"))
frames(5)
assert(door() == "wrong" and rotary.jammed(), door())
seconds(2.5)
-- A finger held on the right gear turns it, and not the left one that had the focus.
hold_gear("GearRight", 0.5)
local half = rings()
assert(half:match("^20 ") and half ~= rotary.RINGS_AT_FIRST, half)
screenshot("ring_lock_half")
close(LOCK)
use("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, "each opening starts from the template: " .. rings())
close(LOCK)

locks.save_and_continue_by_touch(rotary.ROOM)
use("RingLock")
ready(LOCK)
hold_gear("GearLeft", 1.0)
assert(not rotary.jammed())
touch(rotary.lock_part("Unlock"))
frames(5)
assert(door() == "right", door())
wait_for(function() return not shown(LOCK) end, 10)
story.caption("RingLockOpen")
story.settle()
assert(state(rotary.LOCK_OPEN) == 1 and active("RingLock/Lit"))
locks.save_and_continue_by_touch(rotary.ROOM)
assert(state(rotary.LOCK_OPEN) == 1 and active("RingLock/Lit"), "the lamp stays lit")

rotary.to_the_mine_foot(cellar.TOUCH)
rotary.raise_slab(use, touch)

use("StoneDoor")
ready(DIAL)
assert(dial() == rotary.DIAL_AT_FIRST, dial())
assert(lamps() == ".o.o..", lamps())
tap_disc("Centre")
assert(dial() == "1323020" and lamps() == ".o...o", dial() .. " " .. lamps())
screenshot("dial_half")
close(DIAL)

locks.save_and_continue_by_touch(rotary.MINE_FOOT)
assert(state(rotary.SLAB_UP) == 1 and not active("StoneLift"), "the slab stays up")
use("StoneDoor")
ready(DIAL)
assert(dial() == rotary.DIAL_AT_FIRST, "each opening starts from the template: " .. dial())
for _, turns in ipairs({{"Centre", 2}, {"Disc1", 2}, {"Disc2", 2}, {"Disc3", 2}, {"Disc4", 1},
                        {"Disc5", 2}, {"Disc6", 2}}) do
    tap_disc(turns[1], turns[2])
end
wait_for(function() return not shown(DIAL) and state(rotary.DOOR_OPEN) == 1 end, 15)
rotary.door_talk("lamp oil", function() touch(talk.PANEL .. "/Stage/Box") end)
story.settle()
screenshot("door_open")
locks.save_and_continue_by_touch(rotary.MINE_FOOT)
assert(state(rotary.DOOR_OPEN) == 1 and animation("StoneDoor") == "open_idle", "the door stays open")
