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
assert(alpha("GamePanel/Tips") == 1, "the key hints come back after the caption")
assert(playing("event:/BGM/Harbour") and playing("event:/SFX/Waves"))

local save = saves()[1]
assert(#saves() == 1 and save.save_point == 1011 and save.chapter == 101)
assert(save.width == 340 and save.height == 191)

assert(near(story.hold("D", 2), 1.5, 0.08) and facing(VELMOR) == 1)
key("LeftShift")
assert(near(story.hold("A", 2), -2.5, 0.12) and facing(VELMOR) == -1)

-- Where both are in reach the matches come before the board, though the board was reached first.
story.walk_to(-4.6)
story.walk_to(-3.7)
seconds(1)
screenshot("two_prompts")
story.take_matches()
assert(items(story.MATCHES) == 1 and not active("Matches"))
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
