-- The mechanism room's wind-up box and harbour chart in Chinese at 1280 x 720, without the mouse:
-- by the keyboard, and by a PlayStation pad for the box's knobs and lever and the chart's panning.
-- The box is reached on foot, tried wrong, left with one knob home and closed, reopened with that
-- knob still home, carried through a restart, and wound by its key from the bench, both knobs and
-- the lever; its lamp stays lit through another restart. The chart is panned to each edge, kept
-- open over a talk and put away by Esc and by the pad.
local locks = require("lib.locks")
local motion = require("lib.motion")
local stars = require("lib.stars")
local story = require("lib.story")
local talk = require("lib.talk")

local BOX, CHART = motion.BOX, motion.CHART
local KEYS = {left = "A", right = "D", up = "W", down = "S"}
local CROSS = {left = "Left", right = "Right", up = "Up", down = "Down"}

--- Steps to a piece of the box with `press` and `keys`, shows that its ring is on it, and works it
--- with `confirm`.
local function work(piece, press, keys, confirm)
    stars.step_to(BOX, piece, press, keys)
    motion.ring_on(piece)
    confirm()
    seconds(0.5)
end

local function by_keys(piece) work(piece, key, KEYS, function() key("E") end) end
local function by_pad(piece) work(piece, pad, CROSS, function() pad("South") end) end

local function open_by_keys(station, panel)
    story.operate(station)
    locks.ready(panel)
end

local function open_by_pad(station, panel)
    plug("PS")
    story.pad_operate(station)
    locks.ready(panel)
end

system_language("ChineseSimplified")
window(1600, 900)
motion.to_the_room()

-- The box by the keys: the left knob has the focus first; Q and Space work nothing.
open_by_keys(motion.BOX_STATION, BOX)
motion.ring_on("Left")
assert(motion.box() == "left out, right out, no key, shut, dark", motion.box())
screenshot("box")
key("Q")
key("Space")
seconds(0.3)
assert(motion.box() == "left out, right out, no key, shut, dark", motion.box())
-- Wrong: the lever with no knob home.
stars.step_to(BOX, "Lever", key, KEYS)
motion.ring_on("Lever")
key("E")
frames(2)
assert(animation(motion.LEVER) == "idle", "the lever gives: " .. animation(motion.LEVER))
motion.lever_settles()
assert(not shown(talk.PANEL))
-- Half done: the left knob home, and closed by Esc.
by_keys("Left")
assert(motion.box() == "left home, right out, no key, shut, dark", motion.box())
screenshot("box_half")
locks.close(BOX)
-- Reopened by the pad: the knob is still home; the pad's back button closes it.
open_by_pad(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right out, no key, shut, dark", "kept: " .. motion.box())
pad("East")
locks.closed(BOX)

-- Through a restart the knob stays home. The key from the bench, then the right knob and the
-- lever by the pad: the doors open, the key goes in and the light turns.
locks.save_and_continue("ChineseSimplified", motion.ROOM)
assert(not active(motion.BOX_LAMP) and state(motion.WOUND) == 0)
motion.take_key(story.operate, function() key("E") end)
open_by_pad(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right out, no key, shut, dark", "kept: " .. motion.box())
assert(items(motion.KEY) == 1, "the box leaves the key in the bag while a knob is out")
by_pad("Right")
assert(motion.box() == "left home, right home, no key, shut, dark", motion.box())
screenshot("box_knobs_home")
stars.step_to(BOX, "Lever", pad, CROSS)
pad("South")
frames(2)
assert(animation(motion.LEVER) == "pull", "the lever is pulled: " .. animation(motion.LEVER))
assert(not input_enabled(), "input is held while the box opens")
motion.winds("box_wound")
assert(not shown(talk.PANEL), "a box with its key says nothing")
wait_for(input_enabled, 10)
seconds(0.6)
pad("East")
locks.closed(BOX)

locks.save_and_continue("ChineseSimplified", motion.ROOM)
assert(active(motion.BOX_LAMP) and state(motion.WOUND) == 1, "the lamp stays lit")
open_by_keys(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right home, key in, open, lit", motion.box())
screenshot("box_wound_again")
locks.close(BOX)

-- The chart by the pad: its cross pans it to each edge, and its stick back to the start.
open_by_pad(motion.CHART_STATION, CHART)
motion.chart_ready()
screenshot("chart")
motion.pan_around(function(way) pad_down(CROSS[way]) end, function(way) pad_up(CROSS[way]) end)
motion.pan("right", function() stick(1, 0) end, function() stick(0, 0) end)
screenshot("chart_right")
motion.pan("left", function() stick(-1, 0) end, function() stick(0, 0) end)
-- Keys that are no direction leave it where it is.
local x, y = motion.chart_at()
key("E")
key("Q")
pad("South")
seconds(0.5)
local x2, y2 = motion.chart_at()
assert(x2 == x and y2 == y and shown(CHART), "the chart moved or closed")
pad("East")
locks.closed(CHART)

-- Over a talk Esc and the pad's back button are the talk's, and the chart stays; afterwards Esc
-- puts it away.
motion.chart_under_talk()
screenshot("chart_talk")
key("Escape")
seconds(0.5)
assert(shown(CHART) and shown("TabPanel"), "Esc in a talk is the menu's")
key("Escape")
wait_for(function() return not shown("TabPanel") end, 5)
motion.read_through(function() key("E") end)
assert(shown(CHART), "the chart outlasts the talk")
seconds(0.3)
key("Escape")
locks.closed(CHART)
-- Reopened through a restart, by the keys this time.
locks.save_and_continue("ChineseSimplified", motion.ROOM)
open_by_keys(motion.CHART_STATION, CHART)
motion.chart_ready()
motion.pan("down", function() key_down("S") end, function() key_up("S") end)
screenshot("chart_down")
locks.close(CHART)
