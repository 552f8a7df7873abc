-- The Workshop is reached from chapter select alone, and begins a new world; so does its door back
-- to the quay. The quay has no door into it.
local story = require("lib.story")

system_language("English")
story.new_game()
assert(not exists("WorkshopDoor"), "the story's first street leads only on through the story")
story.take_matches()
seconds(1)

restart()
story.start_menu()
story.to_workshop()
assert(level() == story.HALL and items(story.MATCHES) == 0)
assert(saves()[#saves()].chapter == 190)
screenshot("hall_arrived")

story.operate("Bench")
story.caption("Bench")
screenshot("hall")
story.settle()

story.walk_to("Door")
seconds(1)
screenshot("door")
key("E")
wait_for(function() return shown("ChapterLoading/ChapterLoad_101") end)
seconds(4)
screenshot("card")
story.settle()
assert(level() == story.QUAY)
assert(story.near(story.x(), story.x("Start")) and active("Matches"))
