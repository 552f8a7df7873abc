-- Chapter 102's second thread by a PlayStation pad alone, in English, from its card in chapter
-- select: the stick walks, the cross steps, the south button works and the east one goes back,
-- the right shoulder goes on to the next ring and the start button opens the menu. Through Edric's
-- cottage door into his study (the keeper's board, the stopped clock and the diary), round to the
-- pump house (the gloves, the switch box, the gearbox and the cage) and down to the foot of the
-- mine (the stone elevator and the dial), to the open door. As the keys play does, each puzzle
-- that keeps anything is failed, left half done, reopened and carried through a save, a restart
-- and Continue, all by the pad, before it is solved.
local headland = require("lib.headland")
headland.play("English", headland.PAD)
