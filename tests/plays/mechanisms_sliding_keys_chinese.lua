-- The mechanism room's sliding-block cabinet and stone code by the keyboard alone, in Chinese: Tab
-- and E take a block and the move keys slide it, the move keys and E choose a stone, and Escape
-- lets go of a taken block before it closes the cabinet.
local chapter = require("lib.chapter")
local sliding = require("lib.sliding")

sliding.play(chapter.KEYS, "ChineseSimplified")
