-- phone: the mechanism room's sliding-block cabinet and stone code by a finger, in English: the
-- HUD's stick and hand reach them, a block is dragged and a stone tapped.
local chapter = require("lib.chapter")
local sliding = require("lib.sliding")

sliding.play(chapter.TOUCH, "English")
