-- The keeper's glasshouse in Chinese at 1920 x 1080, through the whole route by keyboard and mouse;
-- then saved and left by the pause menu and, after a restart, continued at 1280 x 720, where the
-- tending is carried to its end.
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

glasshouse.leave_and_continue({1280, 720})
glasshouse.tend_to_the_end(glasshouse.KEYS, "ChineseSimplified")
