-- The first chapter from a first start to the credits: the quay, the inn, the breakwater and its
-- lion safe, the tower with its gap and crank, and the lamp room, by keyboard and, where a player
-- would reach for it, the mouse. No warning or error is logged on the way.
local chapter = require("lib.chapter")
local story = require("lib.story")

system_language("English")
story.new_game()
local way = chapter.MOUSE
chapter.quay(way)
chapter.inn(way)
chapter.breakwater(way)
chapter.tower(way)
chapter.lamp_room(way)

