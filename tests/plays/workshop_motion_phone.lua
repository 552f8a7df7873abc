-- phone: the mechanism room's wind-up box and harbour chart by taps, in English at 1280 x 720. The
-- box is reached by taps from the lock hall and opened by the HUD's use button, tried wrong, left
-- with one knob home and closed by its button, reopened with that knob still home, carried through
-- a restart, tried without its key and wound once the key is fetched from the bench; its lamp
-- stays lit through another restart. The chart is dragged to each edge and put away by its button.
local chapter = require("lib.chapter")
local locks = require("lib.locks")
local motion = require("lib.motion")
local story = require("lib.story")
local talk = require("lib.talk")

local BOX, CHART = motion.BOX, motion.CHART
local use, close = locks.use_by_touch, locks.close_by_touch

local function open(station, panel)
    use(station)
    locks.ready(panel, 20)
end

local function tap(...)
    touch(...)
    seconds(0.5)
end

system_language("English")
window(1600, 900)
locks.to_the_hall()
use("MechanismsDoor")
wait_for(function() return level() == motion.ROOM end, 20)
story.settle()

-- The box: no key hints on a phone; taps off the pieces and on the lever work nothing.
open(motion.BOX_STATION, BOX)
assert(not active(BOX .. "/Front/Footer/Choose"), "a phone shows no keys to step with")
assert(motion.box() == "left out, right out, no key, shut, dark", motion.box())
screenshot("box")
tap(screen_position(BOX .. "/Front/DoorR"))
tap(motion.LEVER)
motion.lever_settles()
assert(motion.box() == "left out, right out, no key, shut, dark", motion.box())
assert(not shown(talk.PANEL))
tap(motion.RIGHT)
assert(motion.box() == "left out, right home, no key, shut, dark", motion.box())
tap(motion.LEVER)
motion.lever_settles()
assert(animation(BOX .. "/Front") == "idle", "one knob home opens nothing")
screenshot("box_half")
close(BOX)
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left out, right home, no key, shut, dark", "kept: " .. motion.box())
close(BOX)

-- Through a restart; both knobs home and the lever, and the box wants its key.
locks.save_and_continue_by_touch(motion.ROOM)
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left out, right home, no key, shut, dark", "kept: " .. motion.box())
tap(motion.LEFT)
touch(motion.LEVER)
motion.opens_without_key(function() touch(talk.PANEL .. "/Stage/Box") end)
seconds(0.6)
close(BOX)

-- The key from the bench, and the box winds as it opens.
motion.take_key(use, chapter.TOUCH.close_card)
open(motion.BOX_STATION, BOX)
motion.winds("box_wound")
close(BOX)
locks.save_and_continue_by_touch(motion.ROOM)
assert(active(motion.BOX_LAMP) and state(motion.WOUND) == 1, "the lamp stays lit")
open(motion.BOX_STATION, BOX)
assert(motion.box() == "left home, right home, key in, open, lit", motion.box())
close(BOX)

-- The chart: a finger drags it to each edge, where it rests.
open(motion.CHART_STATION, CHART)
motion.chart_ready()
assert(sprite(CHART .. "/Frame/Footer/Look/Glyph") == sprite(BOX .. "/Front/Footer/Work/Glyph"),
    "the chart's hint shows a finger, as the box's does, not a stick: "
        .. sprite(CHART .. "/Frame/Footer/Look/Glyph"))
screenshot("chart")
for _, way in ipairs({"right", "down", "left", "up"}) do
    motion.drag_to_edge(way)
end
motion.drag_to_edge("right")
screenshot("chart_right")
close(CHART)
open(motion.CHART_STATION, CHART)
motion.chart_ready()
close(CHART)
locks.save_and_continue_by_touch(motion.ROOM)
open(motion.CHART_STATION, CHART)
motion.chart_ready()
motion.drag_to_edge("down")
close(CHART)
