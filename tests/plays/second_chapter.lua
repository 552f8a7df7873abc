-- Chapter 102 from its card in chapter select through the cellars under the headland, by keyboard,
-- with a restart and Continue after each save point, and a save and leave from the pause menu in
-- the middle of the cellars.
local cellar = require("lib.cellar")
local story = require("lib.story")

local function continue_from_start_menu()
    restart()
    story.start_menu()
    assert(focused() == "StartPanel/Continue", focused())
    key("Return")
    cellar.enter()
end

system_language("English")
cellar.after_the_lighthouse()
cellar.from_chapter_select()
cellar.down_the_hatch()
screenshot("cellar")
cellar.first_room()

continue_from_start_menu()
assert(state(cellar.IN_CELLAR) == 1 and state(cellar.PROGRESS) == 1)
screenshot("cellar_continued")
cellar.into_the_store()
cellar.second_room()

continue_from_start_menu()
assert(box_role() == "Velmor", "the roles come back in the order of the room's set-up")
cellar.third_room()
