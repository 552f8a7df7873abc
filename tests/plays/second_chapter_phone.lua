-- phone: chapter 102 by a finger alone: the cellars by the HUD's stick and hand, the switch under
-- the portraits and taps on the talk and the boxes; up the steps into the keeper's glasshouse,
-- Continue there, the sack picked up, the tap turned, and the menu opened and shut; the tending
-- carried to its end by taps on the bag and the bar, and out by the side door down to the cove.
local cellar = require("lib.cellar")
local glasshouse = require("lib.glasshouse")

system_language("English")
cellar.play(cellar.TOUCH)
cellar.up_the_steps()
glasshouse.from_the_cellar(glasshouse.TOUCH)
glasshouse.turn_the_tap()
glasshouse.menu_and_back()
glasshouse.tend_to_the_end(glasshouse.TOUCH, "English")
glasshouse.out_to_the_cove(glasshouse.TOUCH)
