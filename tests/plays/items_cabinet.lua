-- The Workshop's cabinet by keyboard alone: things picked up, the tab menu and its buttons, a lock
-- that refuses the wrong item and takes the right one, and two items made into one.
local menus = require("lib.menus")
local story = require("lib.story")

local CABINET = 1029
local MATCHES, KEY, FLASK, WICK, LAMP, TWINE = 1, 2, 3, 4, 5, 6

local function card_shows(title)
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(0.5)
    assert(text("ItemTipsPanel/Frame/Title") == title, text("ItemTipsPanel/Frame/Title"))
end

local function put_card_away()
    key("E")
    wait_for(function() return not shown("ItemTipsPanel") end, 5)
end

local function open_tab()
    key("Tab")
    wait_for(function() return shown("TabPanel") end, 5)
    seconds(0.5)
end

local function description()
    return text("TabPanel/Frame/About/Title"), text("TabPanel/Frame/Content")
end

system_language("English")
begin(story.HALL)
story.settle()
story.walk_to("CabinetDoor")
seconds(0.6)
screenshot("hall_door")
story.go_through("CabinetDoor", CABINET)
story.settle()
screenshot("room")

-- The key lies on the floor, so Velmor squats for it; the flask stands on a shelf. The first thing
-- pocketed lights the catalogue's lamp.
assert(not active("Catalogue/Lit"))
story.operate("Key")
seconds(0.4)
assert(not player_enabled(), "the pick-up walks the role")
card_shows("Brass Key")
assert(items(KEY) == 1)
screenshot("key_card")
put_card_away()
story.settle()
assert(not active("Key"), "what is picked up is gone")
assert(active("Catalogue/Lit"), "something to enter in the catalogue")
story.operate("Flask")
card_shows("Oil Flask")
put_card_away()
story.settle()

-- The box holds four things, each with its card.
story.operate("Box")
for _, title in ipairs({"Twine", "Chalk", "Thimble", "Matches"}) do
    card_shows(title)
    put_card_away()
end
story.settle()
assert(items(MATCHES) == 1 and items(TWINE) == 1)

-- The tab menu shows the first five of the six, and describes the one that has the focus.
open_tab()
assert(input_enabled(), "the menu does not stop the game")
local title, content = description()
assert(title == "Brass Key", title)
screenshot("tab_menu")
key("D")
frames(5)
title = description()
assert(title == "Oil Flask", title)
for _ = 1, 3 do key("D") frames(4) end
title = description()
assert(title == "Thimble" and focused() == "TabPanel/Frame/Slots/Slot(Clone)", title)
screenshot("tab_menu_last")
-- There is no sixth slot for the matches: the row goes round to its first.
key("D")
frames(4)
assert(description() == "Brass Key" and focused():find("/Slot%(Clone%)$"), focused())
expect_error("无法使用道具!")
key("E")
frames(5)
assert(logged("无法使用道具!") and shown("TabPanel") and items(KEY) == 1)

-- Its buttons: the archives, the talk history, and the way back to play.
key("S")
frames(5)
menus.tab_button("Archives")
key("E")
wait_for(function() return shown("ArchivesPanel") end, 5)
seconds(0.6)
screenshot("tab_archives")
key("Escape")
wait_for(function() return not exists("ArchivesPanel") end, 5)
seconds(0.3)
menus.tab_button("History")
key("E")
wait_for(function() return shown("DialogueRecordPanel") end, 5)
seconds(0.6)
screenshot("tab_history")
key("H")
wait_for(function() return not exists("DialogueRecordPanel") end, 5)
seconds(0.3)

-- The options and the load list open over the menu, which their keys give back.
for _, button in ipairs({"Options", "Load"}) do
    local panel = button == "Options" and "SettingPanel" or "DataSelectPanel"
    menus.tab_button(button)
    key("E")
    wait_for(function() return shown(panel) and input_enabled() end, 5)
    seconds(0.4)
    screenshot("tab_" .. button:lower())
    key("Escape")
    wait_for(function() return not shown(panel) end, 5)
    seconds(0.3)
    assert(shown("TabPanel"))
end
key("Escape")
wait_for(function() return not shown("TabPanel") end, 5)
story.settle()

-- The lock shakes off the twine and stays asking; closing it without an item is a refusal.
story.operate("Cabinet")
wait_for(function() return shown("ItemTabPanel") end, 10)
seconds(0.5)
screenshot("picker")
key("D")
key("D")
frames(4)
assert(text("ItemTabPanel/Frame/About/Title") == "Twine")
expect_error("道具不符:2=>6")
key("E")
frames(6)
assert(logged("道具不符:2=>6"))
screenshot("picker_wrong")
assert(shown("ItemTabPanel") and items(TWINE) == 1)
seconds(0.5)
key("Escape")
wait_for(function() return not shown("ItemTabPanel") end, 5)
assert(story.caption("WrongItem") == "The lock won’t take that. It wants its own key.")
story.settle()
assert(items(KEY) == 1)

-- The key opens it, and is used up; the cabinet gives a wick.
story.operate("Cabinet")
wait_for(function() return shown("ItemTabPanel") end, 10)
seconds(0.5)
key("E")
wait_for(function() return not shown("ItemTabPanel") end, 5)
assert(items(KEY) == 0, "the key is used up")
story.caption("Opened")
card_shows("Wick")
screenshot("wick_card")
put_card_away()
story.settle()
screenshot("cabinet_open")
assert(items(WICK) == 1)

-- Oil and wick become a lamp at the bench.
story.operate("Bench")
story.caption("Lamp")
card_shows("Hand Lamp")
screenshot("lamp_card")
put_card_away()
story.settle()
assert(items(LAMP) == 1 and items(FLASK) == 0 and items(WICK) == 0)
story.operate("Bench")
assert(story.caption("NoLamp") == "A flask of oil and a wick would make a lamp.")
story.settle()
open_tab()
screenshot("tab_after")
key("Escape")
wait_for(function() return not shown("TabPanel") end, 5)
story.settle()

-- The archives book by keyboard: the portraits' entries, pages by Q and R, lists by W and S, tabs
-- by X, Z and Tab.
story.operate("Portraits")
story.caption("Portraits")
story.settle()
key("B")
wait_for(function() return shown("ArchivesPanel") end, 5)
wait_for(function() return active("ArchivesPanel/Frame/Details/Role") end, 5)
seconds(0.4)
local function book(path) return text("ArchivesPanel/Frame/" .. path) end
assert(book("Details/Role/Page/Num") == "1/3", "the lamp gave a third portrait")
assert(book("Details/Role/Text/Window/Lines/Count") == "Life Story 3/4")
key("R")
frames(4)
assert(book("Details/Role/Page/Num") == "2/3")
key("PageDown")
seconds(0.3)
screenshot("book_role")
key("S")
frames(4)
assert(not active("ArchivesPanel/Frame/Details/Role"), "Brask has not been met")
key("X")
frames(4)
assert(book("Icons/Count") == "1/2" and not active("ArchivesPanel/Frame/Details/Image"))
key("D")
frames(4)
assert(active("ArchivesPanel/Frame/Details/Image"))
key("Tab")
frames(4)
assert(active("ArchivesPanel/Frame/Infos") and book("Infos/Count") == "0/7")
for _ = 1, 3 do key("Z") frames(4) end
assert(active("ArchivesPanel/Frame/Names"), "nothing lies left of the first tab")
screenshot("book_keys")
key("Escape")
wait_for(function() return not exists("ArchivesPanel") end, 5)
story.settle()
