-- The keeper's glasshouse in Chinese at 1920 x 1080, through the whole route by keyboard and mouse;
-- then, after a restart and Continue at 1280 x 720, the bag again.
local glasshouse = require("lib.glasshouse")

system_language("ChineseSimplified")
window(1920, 1080)
begin(glasshouse.LEVEL)
glasshouse.size = "_1920"
glasshouse.arrive()
screenshot("arrival" .. glasshouse.size)
glasshouse.pick_up_sack()
glasshouse.stock_the_bar("ChineseSimplified")
glasshouse.sow_water_and_cut()
glasshouse.sort_and_set_down("ChineseSimplified")

glasshouse.continue_after_restart({1280, 720})
glasshouse.pick_up_sack()
glasshouse.stock_the_bar("ChineseSimplified")
