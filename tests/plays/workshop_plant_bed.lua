-- The Workshop's plant bed by keyboard and mouse, in English at 1280 x 720: through the hall's last
-- door into the yard, where the board says what to try; the sack picked up, a bean sown, the can
-- filled twice and the box watered, the bean dug up with the trowel; the tray's cress seed picked up
-- twice over, sown and cut; the board read again, and back through the gate to the hall. Going out
-- again, the sack stays picked up and the board waits to be read.
local glasshouse = require("lib.glasshouse")
local bed = require("lib.plant_bed")
local story = require("lib.story")

system_language("English")
window(1280, 720)
glasshouse.size = "_1280"
story.begin_in_workshop()
bed.into_the_yard()
bed.board_on_arrival("English")
bed.pick_up_sack()
bed.stock_the_bar()
bed.sow_water_and_dig()
bed.tray_and_cress()
bed.read_board("English")
bed.back_to_the_hall()

bed.into_the_yard()
seconds(2)
assert(not shown("SubtitlePanel") and not active("Sack"),
       "the board and the sack were for the first visit")
glasshouse.open_bag()
assert(glasshouse.count(bed.TROWEL) == "x1", "the bag is as it was left")
glasshouse.close_bag()
