-- Chapter 102 by keyboard, and the mouse where the glasshouse's bag wants it: from its card in
-- chapter select through the cellars under the headland, up the steps into the keeper's glasshouse,
-- through its plant tasks to the end of the tending, and out by its side door down to the cove,
-- with a restart and Continue after each save point.
local cellar = require("lib.cellar")
local glasshouse = require("lib.glasshouse")

system_language("English")
cellar.play(cellar.KEYS)
cellar.up_the_steps()
glasshouse.from_the_cellar(glasshouse.KEYS)
glasshouse.stock_the_bar("English")
glasshouse.sow_water_and_cut()
glasshouse.sort_and_set_down("English")
glasshouse.tend_to_the_end(glasshouse.KEYS, "English")
glasshouse.out_to_the_cove(glasshouse.KEYS)
