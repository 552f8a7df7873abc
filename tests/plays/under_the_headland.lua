-- Chapter 102's second thread by keys, from its card in chapter select: through Edric's cottage
-- door into his study, where the keeper's board is worked out and the stopped clock gives up the
-- key of his diary, which tells of the pump house; round to it, where the switch box starts the
-- pump and the gearbox the lift, down the shaft, and through the stone door. Each puzzle is failed,
-- left half done, reopened and carried through a restart first where it keeps anything.
local cellar = require("lib.cellar")
local headland = require("lib.headland")
local story = require("lib.story")

system_language("English")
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
