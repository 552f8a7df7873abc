-- The keeper's glasshouse by pad, in English at 1920 x 1080: the talk and the sack by the bottom
-- button; the bag opened by the view button and worked by the d-pad and the bottom and right
-- buttons: the cress seed and the can put on the bar, the pot shard set down by the count; the aim
-- turned by the right stick; the cress sown, the can filled, the bed watered and the cress cut,
-- the place in hand stepped along the bar by the left shoulder.
local glasshouse = require("lib.glasshouse")

local BAG = glasshouse.BAG
local PAD = glasshouse.PAD
local cell, shortcut, hint = glasshouse.cell, glasshouse.shortcut, glasshouse.hint

local function press(button, times)
    for _ = 1, times or 1 do
        pad(button)
        seconds(0.25)
    end
end

system_language("English")
window(1920, 1080)
begin(glasshouse.LEVEL)
plug("Xbox")
glasshouse.size = "_pad"
glasshouse.arrive_by(PAD)
glasshouse.pick_up_sack_by(PAD)

PAD.bag()
seconds(0.6)
assert(active(BAG .. "/Up"), "the view button opens the bag")
assert(glasshouse.x() < 1.6, "and the gardener stays where she was")
press("South")   -- the first cell, the cress seed: its menu
assert(active(BAG .. "/Menu/Two") or active(BAG .. "/Menu/Three"), "the cell's menu")
screenshot("menu_pad.png")
press("South")   -- put on the bar
assert(active(BAG .. "/Bar/Choose"), "the bar waits for a place")
press("South")   -- its first place
assert(active(cell(glasshouse.CRESS) .. "/Equipped"))
assert(not active(BAG .. "/Bar/Choose"))

press("Right", 2)   -- the can
press("South")
press("South")
press("Right")      -- the second place
press("South")
assert(text(shortcut(1) .. "/Count") == "x1" and active(cell(glasshouse.CAN) .. "/Equipped"),
       "the can is on the bar's second place")

press("Right", 3)   -- the pot shard: set it down, one of one, by the count
press("South")
press("Down")
press("South")
assert(active(BAG .. "/DiscardCount"), "the count to set down")
press("Up")
assert(text(BAG .. "/DiscardCount/Number") == "1", text(BAG .. "/DiscardCount/Number"))
press("Right")      -- this many
screenshot("discard_pad.png")
press("South")
assert(glasshouse.filled() == ":5/30", glasshouse.filled())
assert(exists("Bundle(Clone)"), "the shard lies on the floor")
press("East")
seconds(0.4)
assert(not active(BAG .. "/Up"), "the back button shuts the bag")

-- Sow the cress; below the middle bed the right stick turns the aim away from it and back.
glasshouse.walk_by(PAD, 2.0, "up")
assert(hint("Beds/Bed2", "Plant"))
stick(1, 0, "Right")
seconds(0.3)
stick(0, 0, "Right")
seconds(0.2)
assert(not hint("Beds/Bed2", "Plant"), "aimed along the floor, at nothing")
stick(0, 1, "Right")
seconds(0.3)
stick(0, 0, "Right")
assert(hint("Beds/Bed2", "Plant"))
glasshouse.use_by(PAD)
assert(exists("Beds/Bed2/Plant/Cress(Clone)"), "the cress is sown")

PAD.next_place()   -- the can
seconds(0.2)
glasshouse.walk_by(PAD, 5.0, "up")
assert(hint("Pipe", "Fill"))
glasshouse.use_by(PAD)
seconds(2.2)
glasshouse.walk_by(PAD, 2.0, "up")
assert(hint("Beds/Bed2", "Water"))
glasshouse.use_by(PAD)
seconds(1)
PAD.next_place()   -- an empty place
seconds(0.2)
assert(hint("Beds/Bed2", "Harvest"))
screenshot("harvest_pad.png")
glasshouse.use_by(PAD)
seconds(1.2)
assert(not exists("Beds/Bed2/Plant/Cress(Clone)"), "the cress is cut")
