-- phone: the first chapter from a first start to the credits by a finger alone: the HUD's stick,
-- hand and portraits, taps on the safe, the talk, the items and the timing bar.
local chapter = require("lib.chapter")

system_language("English")
chapter.play(chapter.TOUCH)
