-- The Workshop's door changes the chapter, which begins a new world; so does the door back.
local story = require("lib.story")

system_language("English")
story.new_game()
story.take_matches()
story.walk_to("WorkshopDoor")
seconds(1)
screenshot("door")
key("E")
wait_for(function() return shown("ChapterLoading/ChapterLoad_102") end)
seconds(4)
screenshot("card")
story.settle()
assert(level() == story.HALL and items(story.MATCHES) == 0)
assert(saves()[#saves()].chapter == 102)

story.operate("Bench")
story.caption("Bench")
screenshot("hall")
story.settle()

story.go_through("Door", story.QUAY)
assert(story.near(story.x(), story.x("Start")) and active("Matches"))
