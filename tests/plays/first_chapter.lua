-- The first chapter from a first start to the credits: the quay, the inn, the breakwater and its
-- lion safe, the tower with its gap and crank, and the lamp room, by keyboard and, where a player
-- would reach for it, the mouse. Any warning or error on the way fails it.
local chapter = require("lib.chapter")

system_language("English")
chapter.play(chapter.MOUSE)
assert(#saves() >= 6, "a save at each milestone")

-- The lighthouse lit, the second story is open in chapter select beside the first, in one tab.
local menus = require("lib.menus")
menus.start_button("Chapters")
key("Return")
menus.wait_shown("ChapterPanel")
assert(active("ChapterPanel/Frame/Menus/Lighthouse/Image/UnderTheHeadland"), "chapter 102 is open")
assert(text("ChapterPanel/Frame/Tabs/Lighthouse/Label") == "The Story")
seconds(0.3)
screenshot("chapters_after_the_lighthouse")
