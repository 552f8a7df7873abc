-- The Workshop's plant bed in Chinese at 1920 x 1080, by keyboard and mouse: the yard from the
-- hall, the board, the sack, sowing, filling, watering, digging, the tray and the cress, and the
-- gate back to the hall.
local glasshouse = require("lib.glasshouse")
local bed = require("lib.plant_bed")
local story = require("lib.story")

system_language("ChineseSimplified")
window(1920, 1080)
glasshouse.size = "_1920"
story.begin_in_workshop()
bed.into_the_yard()
bed.board_on_arrival("ChineseSimplified")
bed.pick_up_sack()
bed.stock_the_bar()
bed.sow_water_and_dig()
bed.tray_and_cress()
bed.read_board("ChineseSimplified")
bed.back_to_the_hall()
