-- The mechanism room's wind-up box and harbour chart by the mouse, in English at 1280 x 720. The
-- box is reached on foot from the lock hall, opened, tried wrong, left with one knob home and
-- closed, reopened with that knob still home, carried through a restart, tried without its key and
-- wound once the key is fetched from the bench; its lamp stays lit through another restart. The
-- chart is panned to each edge, kept open over a talk and put away by Esc and by its button.
local locks = require("lib.locks")
local motion = require("lib.motion")
local story = require("lib.story")
local talk = require("lib.talk")

local BOX, CHART = motion.BOX, motion.CHART

--- A click on the thing walks the player up to it and uses it.
local function open(station, panel)
    click(station)
    locks.ready(panel, 20)
end

local function click_settled(...)
    click(...)
    seconds(0.5)
end

system_language("English")
window(1600, 900)
motion.to_the_room()
story.walk_to(motion.BOX_STATION)
seconds(0.6)
screenshot("box_station")
assert(motion.key_on_bench() and not active(motion.BOX_LAMP))

-- The box: both knobs out, no key, its doors shut on a dark stage.
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left out, right out, no key, shut, dark", motion.box())
screenshot("box")
-- Clicks off the pieces, on the doors and the keyhole, work nothing.
click_settled(screen_position(BOX .. "/Front/DoorL"))
click_settled(BOX .. "/Front/Hole")
assert(motion.box() == "left out, right out, no key, shut, dark", motion.box())
-- Wrong: the lever with no knob home does not give, and nobody speaks.
click(motion.LEVER)
frames(2)
assert(animation(motion.LEVER) == "idle", "the lever gives: " .. animation(motion.LEVER))
motion.lever_settles()
assert(not shown(talk.PANEL) and motion.box() == "left out, right out, no key, shut, dark")
-- Half done: the left knob home, and still the lever does not give.
click_settled(motion.LEFT)
assert(motion.box() == "left home, right out, no key, shut, dark", motion.box())
click(motion.LEVER)
frames(2)
assert(animation(motion.LEVER) == "idle", "the lever gives with one knob home")
motion.lever_settles()
screenshot("box_half")
click(BOX .. "/CloseButton(Clone)")
locks.closed(BOX)
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right out, no key, shut, dark", "kept: " .. motion.box())
locks.close(BOX)

-- Through a restart the knob stays home; with both home the lever opens the doors on a still
-- lighthouse, and Velmor sees that it wants winding.
locks.save_and_continue("English", motion.ROOM)
assert(not active(motion.BOX_LAMP) and state(motion.WOUND) == 0)
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right out, no key, shut, dark", "kept: " .. motion.box())
click_settled(motion.RIGHT)
assert(motion.box() == "left home, right home, no key, shut, dark", motion.box())
screenshot("box_knobs_home")
click(motion.LEVER)
motion.opens_without_key(function() click(talk.PANEL .. "/Stage/Box") end, function()
    assert(talk.line():find("winding hole", 1, true), talk.line())
    screenshot("box_without_key")
end)
screenshot("box_open")
-- Closing is allowed again a moment after the talk.
seconds(0.6)
click(BOX .. "/CloseButton(Clone)")
locks.closed(BOX)

-- The key from the bench, and the box winds itself as it opens: the key goes in, the light turns.
motion.take_key(function(place) click(place) end, function() key("E") end)
open(motion.BOX_STATION, BOX)
motion.winds("box_wound")
motion.light_stays_in_stage()
click(BOX .. "/CloseButton(Clone)")
locks.closed(BOX)
screenshot("box_lamp")

-- The lamp stays lit through another restart, and the box opens wound, its lever changing nothing.
locks.save_and_continue("English", motion.ROOM)
assert(active(motion.BOX_LAMP) and state(motion.WOUND) == 1 and items(motion.KEY) == 0)
assert(not motion.key_on_bench(), "the key stays taken")
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right home, key in, open, lit", motion.box())
click(motion.LEVER)
motion.lever_settles()
assert(motion.box() == "left home, right home, key in, open, lit", motion.box())
assert(not shown(talk.PANEL))
locks.close(BOX)

-- The chart: it opens at its top left, with its title readable.
open(motion.CHART_STATION, CHART)
motion.chart_ready()
local x, y = motion.chart_at()
assert(x == 0 and y == 0, "the chart opens at " .. x .. ", " .. y)
screenshot("chart")
-- Held arrows pan it to each edge, where it stops.
local ARROWS = {left = "Left", right = "Right", up = "Up", down = "Down"}
motion.pan_around(function(way) key_down(ARROWS[way]) end, function(way) key_up(ARROWS[way]) end)
-- Dragged by the mouse it follows the pointer; the wheel rolls it down and up.
local wx, wy = screen_position(motion.WINDOW)
drag(wx + 200, wy, wx - 200, wy, 20)
seconds(0.5)
x, y = motion.chart_at()
assert(x < -100, "a drag pans the chart: " .. x)
screenshot("chart_dragged")
wheel(-3)
seconds(0.5)
local _, below = motion.chart_at()
assert(below < y, "the wheel rolls the chart: " .. below)
wheel(3)
click(CHART .. "/CloseButton(Clone)")
locks.closed(CHART)
-- Over a talk, Esc is the talk's, which pauses it with the menu, and the chart stays.
motion.chart_under_talk()
key("Escape")
seconds(0.5)
assert(shown(CHART), "Esc over a talk put the chart away")
assert(shown("TabPanel"), "Esc in a talk is the menu's")
screenshot("chart_talk_menu")
key("Escape")
wait_for(function() return not shown("TabPanel") end, 5)
motion.read_through(function() click(talk.PANEL .. "/Stage/Box") end)
assert(shown(CHART), "the chart outlasts the talk")
locks.close(CHART)
-- Reopened, and again through a restart.
open(motion.CHART_STATION, CHART)
motion.chart_ready()
locks.close(CHART)
locks.save_and_continue("English", motion.ROOM)
open(motion.CHART_STATION, CHART)
motion.chart_ready()
motion.pan("right", function() key_down("Right") end, function() key_up("Right") end)
screenshot("chart_right")
click(CHART .. "/CloseButton(Clone)")
locks.closed(CHART)
