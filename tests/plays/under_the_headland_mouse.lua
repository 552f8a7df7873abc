-- Chapter 102's second thread by the mouse, in English, from its card in chapter select: the keys
-- walk, and every puzzle is clicked as a finger taps it on a phone. Edric's study (the keeper's
-- board, the stopped clock and the diary), the pump house (the switch box and the gearbox, whose
-- refused wheel goes back by the footer's "Put it back"), and the foot of the mine (the stone
-- elevator and the dial); each puzzle that keeps anything is clicked wrong, left half done, closed
-- by its close button, reopened and carried through a restart and Continue before it is solved.
local headland = require("lib.headland")
headland.play("English", headland.MOUSE)
