-- Chapter 102's second thread in Chinese, by keys, as the English play goes: the keeper's board,
-- the stopped clock and the diary in his study, the switch box and the gearbox in the pump house,
-- down the shaft, and through the stone door.
local cellar = require("lib.cellar")
local headland = require("lib.headland")
local story = require("lib.story")

system_language("ChineseSimplified")
headland.language = "ChineseSimplified"
window(1280, 720)
cellar.way = cellar.KEYS
cellar.after_the_lighthouse()
cellar.from_chapter_select()
cellar.talk_through()
story.settle()
headland.into_the_study()
headland.board()
headland.clock()
headland.diary()
headland.to_the_pump_house()
headland.switch_box()
headland.gearbox()
headland.down_the_shaft()
headland.stone_door()
