-- phone
-- The keeper's glasshouse by a finger on a phone, in Chinese at 1280 x 720: the talk by taps, the
-- gardener walked by the HUD's stick, the sack picked up by its hand; the bag opened by the HUD's
-- bag button, the cress seed and the can put on the bar and the pot shard set down by taps on the
-- bag, and the bag shut again by the bar's own button; the can filled, the cress sown, the bed
-- watered and the cress cut, each item taken in hand by a tap on its place of the bar.
local glasshouse = require("lib.glasshouse")

local BAG = glasshouse.BAG
local TOUCH = glasshouse.TOUCH
local cell, hint = glasshouse.cell, glasshouse.hint

system_language("ChineseSimplified")
window(1280, 720)
begin(glasshouse.LEVEL)
glasshouse.size = "_phone"
glasshouse.arrive_by(TOUCH)
glasshouse.pick_up_sack_by(TOUCH)

TOUCH.bag()
seconds(0.6)
assert(active(BAG .. "/Up"), "the HUD's bag button opens the bag")
glasshouse.equip(glasshouse.CRESS, 0)
glasshouse.equip(glasshouse.CAN, 1)
click(BAG .. "/Up/Tools/Discard")
seconds(0.3)
click(cell(glasshouse.SHARD))
seconds(0.3)
assert(active(BAG .. "/DiscardCount"))
screenshot("discard_phone.png")
click(BAG .. "/DiscardCount/Buttons/All")
seconds(0.3)
assert(glasshouse.filled() == ":5/30", glasshouse.filled())
click(BAG .. "/Up/Tools/Discard")
seconds(0.2)
click(BAG .. "/Bar/Open")
seconds(0.5)
assert(not active(BAG .. "/Up"), "the bar's button shuts the bag")

-- A tap on a place of the bar takes its item in hand: the can first, for the standpipe.
TOUCH.place(1)
seconds(0.2)
glasshouse.walk_by(TOUCH, 5.0, "up")
assert(hint("Pipe", "Fill"), "a tap on the bar's second place takes the can in hand")
glasshouse.use_by(TOUCH)
seconds(2.2)
TOUCH.place(0)
seconds(0.2)
glasshouse.walk_by(TOUCH, 2.0, "up")
assert(hint("Beds/Bed2", "Plant"), "a tap on the first place takes the cress seed in hand")
screenshot("aim_phone.png")
glasshouse.use_by(TOUCH)
assert(exists("Beds/Bed2/Plant/Cress(Clone)"), "the cress is sown")
TOUCH.place(1)
seconds(0.2)
assert(hint("Beds/Bed2", "Water"))
glasshouse.use_by(TOUCH)
seconds(1)
TOUCH.place(2)
seconds(0.2)
assert(hint("Beds/Bed2", "Harvest"))
glasshouse.use_by(TOUCH)
seconds(1.2)
assert(not exists("Beds/Bed2/Plant/Cress(Clone)"), "the cress is cut")
