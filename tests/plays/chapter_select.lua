-- Chapter select shows the chapters that the profile has reached, a tab for each group, and starts
-- one. The Workshop is always open.
local menus = require("lib.menus")
local story = require("lib.story")

local MENUS = "ChapterPanel/Frame/Menus/"

local function open_chapters()
    menus.start_button("Chapters")
    key("Return")
    menus.wait_shown("ChapterPanel")
end

system_language("English")
story.new_game()

restart()
story.start_menu()
open_chapters()
assert(active(MENUS .. "Lighthouse/Image/DarkLighthouse") and active(MENUS .. "Lighthouse/Name"))
assert(not active(MENUS .. "Lighthouse/Unlock"))
-- The second story waits until the lighthouse is lit.
assert(not active(MENUS .. "Lighthouse/Image/UnderTheHeadland"), "chapter 102 before 101 is done")
-- The tab's first chapter waits for the select key.
assert(focused() == "ChapterPanel/DarkLighthouse", focused())
screenshot("lighthouse")
key("X")
frames(3)
-- The Workshop is open from the first start, though the story has not reached it.
assert(active(MENUS .. "Workshop") and not active(MENUS .. "Lighthouse"))
assert(active(MENUS .. "Workshop/Image/WorkshopHall") and active(MENUS .. "Workshop/Name"))
assert(not active(MENUS .. "Workshop/Unlock"))
key("X")
frames(3)
assert(active(MENUS .. "Lighthouse"), "past the last tab comes the first")
key("Z")
frames(3)
assert(active(MENUS .. "Workshop"), "before the first tab comes the last")
assert(focused() == "ChapterPanel/WorkshopHall", focused())
seconds(0.3)
screenshot("workshop")
key("Return")
story.settle()
assert(level() == story.HALL)
