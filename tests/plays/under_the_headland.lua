-- Chapter 102's second thread by keys, from its card in chapter select: through Edric's cottage
-- door into his study, where the keeper's board is worked out and the stopped clock gives up the
-- key of his diary, which tells of the pump house; round to it, where the switch box starts the
-- pump and the gearbox the lift, down the shaft, and through the stone door. Each puzzle is failed,
-- left half done, reopened and carried through a restart first where it keeps anything.
require("lib.headland").play("English")
