-- The turning locks by the mouse, in English at 1280 x 720. The ring door lock in the Workshop's
-- mechanism room: its unlock button clicked while the arcs cover the bolts, a gear held down and
-- closed by the close button, opened again from the start, carried through a restart and opened,
-- its lamp lit for good. Then under the headland (the stone elevator raised by its keys): the
-- stone door's dial clicked wrong, half turned and closed, carried through a restart and solved by
-- clicks; the door rolls aside with its talk.
local locks = require("lib.locks")
local menders = require("lib.menders")
local rotary = require("lib.rotary")
local story = require("lib.story")
local talk = require("lib.talk")

local LOCK, DIAL = rotary.LOCK, rotary.DIAL
local rings, door, dial, lamps = rotary.rings, rotary.door, rotary.dial, rotary.lamps
local ready, close = locks.ready, menders.close_by_button

--- Holds the mouse button down on a gear, which turns it (and its rings) back.
local function hold_gear(gear, duration)
    mouse_move(rotary.lock_part(gear))
    frames(3)
    mouse_down()
    seconds(duration)
    mouse_up()
    rotary.rings_rest()
end

local function click_disc(name, times) rotary.turn_disc(click, name, times) end

-- A desktop of 1600 x 900, whose window is 1280 x 720.
window(1600, 900)
system_language("English")
rotary.to_the_room()
story.walk_to("RingLock")
assert(text("RingLock/Sign/Face/Label") == "The Ring Lock", text("RingLock/Sign/Face/Label"))
screenshot("room")

story.operate("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, rings())
screenshot("ring_lock")

-- A click beside the pieces opens nothing (a press turns the focused gear, wherever it is); once
-- the rings are at rest, the unlock button with both bolts covered jams them.
click(60, 360)
frames(5)
assert(door() == "New State", door())
rotary.rings_rest()
click(rotary.lock_part("Unlock"))
frames(5)
assert(door() == "wrong" and rotary.jammed(), door())
screenshot("ring_lock_wrong")
seconds(2.5)
assert(door() == "wrong_def", door())

-- The right gear held down turns the inner two rings back; the outer one stays.
-- (The click beside the pieces turned the left gear a little: a press turns the focused one.)
local before = rings()
hold_gear("GearRight", 0.5)
local half = rings()
assert(half:match("^%d+") == before:match("^%d+") and half ~= before, before .. " to " .. half)
screenshot("ring_lock_half")
close(LOCK)
assert(state(rotary.LOCK_OPEN) == 0)

story.operate("RingLock")
ready(LOCK)
assert(rings() == rotary.RINGS_AT_FIRST, "each opening starts from the template: " .. rings())
close(LOCK)

locks.save_and_continue("English", rotary.ROOM)
assert(not active("RingLock/Lit"))
story.operate("RingLock")
ready(LOCK)
-- The left gear held for a second takes its two rings off the bolts.
hold_gear("GearLeft", 1.0)
assert(not rotary.jammed())
click(rotary.lock_part("Unlock"))
frames(5)
assert(door() == "right", door())
-- While the door opens, the close button does nothing.
click(LOCK .. "/CloseButton(Clone)")
frames(5)
assert(shown(LOCK))
screenshot("ring_lock_open")
wait_for(function() return not shown(LOCK) end, 10)
assert(story.caption("RingLockOpen") ~= "")
screenshot("ring_lock_caption")
story.settle()
assert(state(rotary.LOCK_OPEN) == 1 and active("RingLock/Lit"))

locks.save_and_continue("English", rotary.ROOM)
assert(state(rotary.LOCK_OPEN) == 1 and active("RingLock/Lit"), "the lamp stays lit")

-- Under the headland, by chapter select.
rotary.to_the_mine_foot()
rotary.raise_slab()

story.operate("StoneDoor")
ready(DIAL)
assert(dial() == rotary.DIAL_AT_FIRST, dial())
screenshot("dial")
-- A click on the centre turns it on a sixth: its faces meet other discs, and the lamps follow.
assert(lamps() == ".o.o..", lamps())
click_disc("Centre")
assert(dial() == "1323020" and lamps() == ".o...o", dial() .. " " .. lamps())
screenshot("dial_wrong")
click_disc("Disc1")
assert(dial() == "1023020" and lamps() == ".o....", dial() .. " " .. lamps())
screenshot("dial_half")
close(DIAL)
assert(state(rotary.DOOR_OPEN) == 0)

locks.save_and_continue("English", rotary.MINE_FOOT)
assert(state(rotary.SLAB_UP) == 1 and not active("StoneLift"), "the slab stays up")
story.operate("StoneDoor")
ready(DIAL)
assert(dial() == rotary.DIAL_AT_FIRST, "each opening starts from the template: " .. dial())
click_disc("Centre", 2)
assert(dial() == "2323020", dial())
click_disc("Disc1", 2)
click_disc("Disc2", 2)
click_disc("Disc3", 2)
click_disc("Disc4")
click_disc("Disc5", 2)
click_disc("Disc6")
assert(dial() == "2101101" and lamps() == "ooo.oo", dial() .. " " .. lamps())
click(rotary.disc("Disc6"))
wait_for(function() return lamps() == "oooooo" end, 3)
screenshot("dial_open")
wait_for(function() return not shown(DIAL) end, 15)
assert(state(rotary.DOOR_OPEN) == 1)
rotary.door_talk("lamp oil", function() click(talk.PANEL .. "/Stage/Box") end)
story.settle()
screenshot("door_open")

locks.save_and_continue("English", rotary.MINE_FOOT)
assert(state(rotary.DOOR_OPEN) == 1 and animation("StoneDoor") == "open_idle", "the door stays open")
