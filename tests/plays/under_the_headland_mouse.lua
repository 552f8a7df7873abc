-- Chapter 102's second thread by the mouse, in English, from its card in chapter select: the keys
-- walk, and every puzzle is clicked as a finger taps it on a phone. Edric's study (the keeper's
-- board, the stopped clock and the diary), the pump house (the switch box and the gearbox, whose
-- refused wheel goes back by the footer's "Put it back"), and the foot of the mine (the stone
-- elevator and the dial); each puzzle that keeps anything is clicked wrong, left half done, closed
-- by its close button, reopened and carried through a restart and Continue before it is solved.
local cellar = require("lib.cellar")
local headland = require("lib.headland")
local story = require("lib.story")

headland.language = "English"
headland.way = headland.MOUSE
system_language("English")
window(1280, 720)
cellar.way = cellar.KEYS
cellar.after_the_lighthouse()
cellar.from_chapter_select()
cellar.talk_through()
story.settle()
headland.into_the_study()
headland.board_by_pointer()
headland.clock_by_pointer()
headland.diary_by_pointer()
headland.to_the_pump_house()
headland.switch_box_by_pointer()
headland.gearbox()
headland.down_the_shaft()
headland.stone_door_by_pointer()
