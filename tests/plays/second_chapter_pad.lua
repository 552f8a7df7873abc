-- Chapter 102 by the pad's stick and buttons, in Chinese: the cellars under the headland, up the
-- steps into the keeper's glasshouse, Continue there, the sack picked up, the tap turned, and the
-- menu opened and shut; and out by the side door, the tending not yet done, down to the cove.
local cellar = require("lib.cellar")
local glasshouse = require("lib.glasshouse")

system_language("ChineseSimplified")
cellar.play(cellar.PAD)
cellar.up_the_steps()
glasshouse.from_the_cellar(glasshouse.PAD)
glasshouse.turn_the_tap()
glasshouse.menu_and_back()
-- The side door lets them out before the tending is done, too: the quest stays open.
glasshouse.out_to_the_cove(glasshouse.PAD)
assert(state(glasshouse.TENDED) == 0 and quests()[1].id == glasshouse.QUEST, "the tending waits")
