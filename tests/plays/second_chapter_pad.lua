-- Chapter 102 by the pad's stick and buttons, in Chinese: the cellars under the headland, up the
-- steps into the keeper's glasshouse, Continue there, the sack picked up, the tap turned, and the
-- menu opened and shut.
local cellar = require("lib.cellar")
local glasshouse = require("lib.glasshouse")

system_language("ChineseSimplified")
cellar.play(cellar.PAD)
cellar.up_the_steps()
glasshouse.from_the_cellar(glasshouse.PAD)
glasshouse.turn_the_tap()
glasshouse.menu_and_back()
