-- phone: the harbour office's picture box and telephone by taps, in English: the box rolled wrong,
-- put down and shown again as it was, carried through a restart and solved; then the telephone,
-- a wrong number, a figure cleared, and the exchange's number, which draws the bolt.
local locks = require("lib.locks")
local office = require("lib.office")
local story = require("lib.story")

local BOX, PHONE = office.BOX, office.PHONE

local use = locks.use_by_touch

local function ready(panel) locks.ready(panel, 20) end

local close = locks.close_by_touch

local function roll(arrow, times) office.roll(touch, arrow, times) end

local function dial(number) office.dial(touch, number) end

system_language("English")
locks.to_the_hall()
use("OfficeDoor")
wait_for(function() return level() == office.LEVEL end, 20)
story.settle()
screenshot("office")

use("PictureBox")
ready(BOX)
screenshot("box")
assert(office.middle_row() == "8 9 10 11", office.middle_row())
roll("V1")
roll("V3")
assert(office.middle_row() == "4 9 6 11", office.middle_row())
assert(state(office.BOX_OPEN) == 0, "a wrong row opens nothing")
screenshot("box_half")
close(BOX)
use("PictureBox")
ready(BOX)
assert(office.middle_row() == "4 9 6 11", "the box is shown again as it was left")
close(BOX)

-- Saved and left by the tab menu, and continued in a new run: a new box starts afresh.
locks.save_and_continue_by_touch(office.LEVEL)
use("PictureBox")
ready(BOX)
assert(office.middle_row() == "8 9 10 11", office.middle_row())
roll("V1")
roll("V3", 2)
roll("V4")
wait_for(function() return not shown(BOX) end, 10)
assert(story.caption("BoxOpened"):find("night line", 1, true))
assert(state(office.BOX_OPEN) == 1 and state(office.NIGHT_LINE) == 1)
story.settle()

use("Telephone")
ready(PHONE)
screenshot("phone")
dial("472")
assert(alpha(PHONE .. "/Body/Tip") > 0.5, "not in service")
screenshot("phone_wrong")
seconds(1.5)
dial("1")
assert(active(PHONE .. "/Body/Display/Slot1"))
touch(PHONE .. "/CloseButton(Clone)")
seconds(0.5)
assert(shown(PHONE) and not active(PHONE .. "/Body/Display/Slot1"), "the first close clears")
dial("100")
office.hear("xchange", function() touch(office.TALK .. "/Stage/Box") end)
assert(state(office.BOLT_DRAWN) == 1)
close(PHONE)
screenshot("second_gate_open")
