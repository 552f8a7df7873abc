-- Chapter 102 from its card in chapter select through the cellars under the headland, by keyboard.
local cellar = require("lib.cellar")

system_language("English")
cellar.play(cellar.KEYS)
