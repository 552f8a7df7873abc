-- phone: chapter 102's second thread by a finger, in English, from its card in chapter select:
-- through Edric's cottage door into his study, where the keeper's board, the stopped clock and the
-- diary are tapped; round to the pump house, where the switch box and the gearbox are; down the
-- shaft, the stone elevator raised, and the stone door's dial tapped open. As the keys play does,
-- each puzzle that keeps anything is tapped wrong, left half done, closed by its close button,
-- reopened and carried through a restart and Continue by the HUD's satchel before it is solved;
-- the gearbox refuses a wheel and is set in one opening, and the elevator is raised in one.
local headland = require("lib.headland")
headland.play("English", headland.TOUCH)
