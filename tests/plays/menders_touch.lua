-- phone: the menders' wing's repairman's box by taps, in English: a check on the wrong gears
-- shakes it, two pulls and it is put down, reopened as it was left, carried through a restart (a
-- new box, its gears where they began) and solved; the grille beyond it rises.
local locks = require("lib.locks")
local menders = require("lib.menders")
local story = require("lib.story")

local WING, BOX, BOX_OPEN, gear = menders.WING, menders.BOX, menders.BOX_OPEN, menders.gear

local use = locks.use_by_touch

local function ready(panel) locks.ready(panel, 20) end

local close = locks.close_by_touch

local function pull(lever, times)
    for _ = 1, times or 1 do
        touch(BOX .. "/Box/Gears/" .. lever)
        seconds(0.8)
    end
end

system_language("English")
locks.to_the_hall()
use("MendersDoor")
wait_for(function() return level() == WING end, 20)
story.settle()
screenshot("wing")

use("RepairBox")
ready(BOX)
screenshot("box")
touch(BOX .. "/Box/Footer/Check")
seconds(0.12)
screenshot("box_fail")
seconds(0.6)
assert(gear(1) == "p1_def" and gear(4) == "p3_def", gear(1) .. " " .. gear(4))
assert(state(BOX_OPEN) == 0, "the wrong gears open nothing")
pull("L1", 2)
assert(gear(1) == "p3" and gear(2) == "p3", gear(1) .. " " .. gear(2))
screenshot("box_half")
close(BOX)
use("RepairBox")
ready(BOX)
assert(gear(1) == "p3_def" and gear(2) == "p3_def", "reopened as it was left: " .. gear(1))
close(BOX)

-- Saved and left by the tab menu, and continued in a new run: the box is new.
locks.save_and_continue_by_touch(WING)
use("RepairBox")
ready(BOX)
assert(gear(1) == "p1_def" and gear(2) == "p1_def", "a new box: " .. gear(1))
pull("L1", 2)
pull("L2")
pull("L3")
pull("L4")
wait_for(function() return not shown(BOX) end, 10)
assert(story.caption("BoxSolved"):find("first grille", 1, true))
assert(state(BOX_OPEN) == 1)
story.settle()
screenshot("grille_up")
