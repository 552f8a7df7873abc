-- Chapter 102's second thread in Chinese, by keys, as the English play goes: the keeper's board,
-- the stopped clock and the diary in his study, the switch box and the gearbox in the pump house,
-- down the shaft, and through the stone door.
require("lib.headland").play("ChineseSimplified")
