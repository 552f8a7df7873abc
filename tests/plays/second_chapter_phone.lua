-- phone: the cellars under the headland by a finger alone: the HUD's stick and hand, the switch
-- under the portraits, and taps on the talk and the boxes.
local cellar = require("lib.cellar")

system_language("English")
cellar.play(cellar.TOUCH)
