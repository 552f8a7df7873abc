-- A new game: the guide, the chapter's card, the opening, and what there is to do on the quay.
local story = require("lib.story")
local near, x, VELMOR = story.near, story.x, story.VELMOR

system_language("English")
story.start_menu()
story.choose_new_game()
seconds(4)
screenshot("card")

-- The opening holds the player, and then lets go.
wait_for(function() return level() == story.QUAY end)
assert(story.caption("Dark"):match("lighthouse"))
assert(not player_enabled() and near(story.hold("D", 0.5), 0))
-- The key hints at the foot of the screen give way to the caption that lies over them.
assert(alpha("GamePanel/Tips") == 0, "the key hints show under the caption")
screenshot("opening")
story.settle()
assert(playing("event:/BGM/Harbour") and playing("event:/SFX/Waves"))

-- An entry has come into the archives: as she sets out, their key is taught, over the key hints.
local ARCHIVES_KEY, MENU_KEYS = "Lines/ArchivesKey/Card", "Lines/MenuKeys/Card"
assert(active(ARCHIVES_KEY) and sprite(ARCHIVES_KEY .. "/Body/Keys/First") == "B")
assert(alpha("GamePanel/Tips") == 0, "the key hints show under the key's tip")
screenshot("archives_key")
wait_for(function() return not active(ARCHIVES_KEY) end, 10)
assert(alpha("GamePanel/Tips") == 1, "the key hints come back after the tips")

-- She is met from the first: her entry shows her portrait, not the stand-in of one not yet met.
key("B")
wait_for(function() return shown("ArchivesPanel") and input_enabled() end, 5)
seconds(0.5)
assert(text("ArchivesPanel/Frame/Details/Role/Text/Window/Lines/Title"):match("^Velmor"))
assert(active("ArchivesPanel/Frame/Details/Role/Portrait") and
       not active("ArchivesPanel/Frame/Details/Role/Locked"), "her portrait is locked")
screenshot("archives_velmor")
key("Escape")
wait_for(function() return not exists("ArchivesPanel") and input_enabled() end, 5)
story.settle()

local save = saves()[1]
assert(#saves() == 1 and save.save_point == 1011 and save.chapter == 101)
assert(save.width == 340 and save.height == 191)

-- The hints say how she goes, and what the run key would change it to.
local TIPS = "GamePanel/Tips/Tips0/"
local function goes(walking)
    return active(TIPS .. "Move/Label") == walking and active(TIPS .. "Move/Running") ~= walking and
           active(TIPS .. "Run/Label") == walking and active(TIPS .. "Run/Walking") ~= walking
end
assert(goes(true) and text(TIPS .. "Move") == "Walk" and text(TIPS .. "Run") == "Run")
assert(near(story.hold("D", 2), 1.5, 0.08) and facing(VELMOR) == 1)
key("LeftShift")
frames(2)
assert(goes(false), "the hints show that she runs")
screenshot("running")
assert(near(story.hold("A", 2), -2.5, 0.12) and facing(VELMOR) == -1)

-- Where both are in reach the matches come before the board, though the board was reached first.
story.walk_to(-4.6)
story.walk_to(-3.7)
seconds(1)
screenshot("two_prompts")
story.take_matches()
assert(items(story.MATCHES) == 1 and not active("Matches"))
-- The first thing in the bag brings the menu's keys, while she walks on.
assert(active(MENU_KEYS) and sprite(MENU_KEYS .. "/Body/Keys/First") == "Tab" and
       sprite(MENU_KEYS .. "/Body/Keys/Second") == "Escape" and player_enabled())
screenshot("menu_keys")
-- The menu that it teaches opens over it: it gives way, not to cover the menu's own key hints.
key("Tab")
wait_for(function() return shown("TabPanel") and input_enabled() end, 5)
assert(active(MENU_KEYS) and alpha(MENU_KEYS) == 0, "the key's tip lies over the menu")
key("Escape")
wait_for(function() return not shown("TabPanel") and input_enabled() end, 5)
assert(not active(MENU_KEYS) or alpha(MENU_KEYS) == 1, "the key's tip stays hidden")
story.operate(-3.7)
assert(story.caption("Notice"):match("Seven boats"))
story.settle()

-- The lantern stays in hand until it is put away.
local LANTERN = "Hand/Lantern"
key("F")
story.settle()
story.hold("A", 5)
assert(active(LANTERN))
assert(near(x(), x("WestEnd") + 0.25, 0.06), "the quay ends at its wall")
screenshot("lantern")
key("F")
story.settle()
assert(not active(LANTERN))
