-- The mechanism room's sliding-block cabinet and stone code by the mouse, in English: blocks are
-- dragged and stones clicked. Each is refused, left half done and reopened as it was made, carried
-- through a restart and solved, and its lamp stays lit.
local chapter = require("lib.chapter")
local sliding = require("lib.sliding")

sliding.play(chapter.MOUSE, "English")
