-- The first chapter from a first start to the credits: the quay, the inn, the breakwater and its
-- lion safe, the tower with its gap and crank, and the lamp room, by keyboard and, where a player
-- would reach for it, the mouse. Any warning or error on the way fails it.
local chapter = require("lib.chapter")

system_language("English")
chapter.play(chapter.MOUSE)
assert(#saves() >= 6, "a save at each milestone")
