-- The cellars under the headland by the pad's stick and buttons, in Chinese.
local cellar = require("lib.cellar")

system_language("ChineseSimplified")
cellar.play(cellar.PAD)
