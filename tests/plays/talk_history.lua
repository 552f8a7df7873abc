-- By keyboard and mouse, in English: with both roles in hand, the HUD fades while the townsfolk
-- talk; the history opens by its key and by the panel's Log button in the middle of a talk, and by
-- its key afterwards, with each line under its speaker's name and each talk set apart; on the quay
-- the net-mender's bubble keeps quiet while she talks with Velmor, and chatters again after.
local story = require("lib.story")
local talk = require("lib.talk")

local BUBBLE = "NetMender/Bubble/Face/Body"
local ROLES = "GamePanel/Roles"
local QUESTS = "GamePanel/Quests"
local MODES = talk.PANEL .. "/Stage/Box/Modes"

system_language("English")
story.new_game()
story.fetch_brask()
story.settle()
wait_for(function() return active(ROLES) and alpha(ROLES) == 1 end, 10)
screenshot("hud")

-- Oll's talk: the quests fade out while it is shown, and the role switch waits for the player.
talk.speak_to(talk.OLL_X)
talk.read("lamplighter’s girl")
assert(alpha(QUESTS) == 0 and not active(ROLES), "the HUD is away in a talk")
screenshot("hud_in_talk")
key("E")
talk.read("Grandpa Oll")
key("E")
talk.read("cellar key")
key("E")
talk.read("Tell Hedda")
key("E")
talk.over()
assert(alpha(QUESTS) < 1, "the quests fade back in")
wait_for(function() return alpha(QUESTS) == 1 and active(ROLES) end, 8)

-- In the middle of Hedda's talk, the history key shows what has been said so far.
talk.speak_to(talk.HEDDA_X)
talk.read("Evening, little Velmor")
key("E")
talk.read("gone dark")
key("H")
talk.history_open()
assert(talk.history_first() == "Old Oll :  Hm? …Oh, it’s the lamplighter’s girl. Sit down, sit down.",
       talk.history_first())
assert(alpha(MODES .. "/Auto") == 0 and alpha(MODES .. "/Log") == 0, "the talk's keys go under it")
screenshot("history_in_talk")
key("H")
talk.history_closed()
assert(alpha(MODES .. "/Auto") == 1, "and come back")
assert(shown(talk.PANEL) and talk.line():match("gone dark"), "the talk waits behind the history")
key("E")
talk.read("Ask what")

-- The panel's Log button opens it too; the back key closes it.
click(talk.PANEL .. "/Stage/Box/Modes/Log")
talk.history_open()
screenshot("history_by_log")
key("Escape")
talk.history_closed()
key("E")
wait_for(talk.choosing)
seconds(0.4)
click(talk.answer(1))   -- the keeper
talk.read("like thunder")
key("E")
talk.read("Forty years")
key("E")
talk.read("Ask what")
key("E")
wait_for(talk.choosing)
key("Escape") frames(3)
key("Escape")
talk.read("May the light see you home")
key("Escape")
talk.over()

-- Afterwards, by its key in play: the answer chosen stands above the line that answered it.
key("H")
talk.history_open()
screenshot("history_after")
key("H")
talk.history_closed()

-- On the quay, the net-mender chatters, but not while she talks with Velmor.
story.go_through("Door", story.QUAY)
story.settle()
story.walk_to(2.6)
wait_for(function() return active(BUBBLE) end, 15)
screenshot("quay_bubble")
talk.speak_to(2.75)
assert(not active(BUBBLE), "the bubble hushes while a talk is shown")
talk.read("walking the quay")
assert(not active(BUBBLE) and not active(ROLES))
screenshot("quay_talk")
key("E")
talk.read("Have you seen the keeper")
key("H")
talk.history_open()
screenshot("quay_history")
key("H")
talk.history_closed()
key("E")
talk.read("breakwater at dusk")
assert(not active(BUBBLE))
key("E")
talk.read("go at once")
key("E")
talk.over()
wait_for(function() return active(BUBBLE) end, 15)
screenshot("quay_bubble_again")
wait_for(function() return active(ROLES) and alpha(ROLES) == 1 end, 8)
assert(input_enabled() and player_enabled())
