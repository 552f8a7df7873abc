-- The lock hall, reached through the far door of the Workshop's puzzle room, and back.
local locks = require("lib.locks")
local story = require("lib.story")

system_language("English")
locks.to_the_room()
story.walk_to("LocksDoor")
screenshot("puzzle_room_far_door")
story.go_through("LocksDoor", locks.HALL)
story.settle()
screenshot("hall")
story.go_through("Door", locks.PUZZLES)
story.settle()
assert(story.near(story.x(), story.x("LocksDoor"), 0.5), "she comes back by the far door")
