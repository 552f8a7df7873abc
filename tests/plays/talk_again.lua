-- By keyboard, in English: the presses that go through a talk do not start it again once it has
-- ended, and the townsfolk heard once only point the way on. Marit points to the winch, Hedda to
-- Brask by the fire, and Oll to Hedda.
local story = require("lib.story")
local talk = require("lib.talk")

system_language("English")
begin(story.QUAY)
story.settle()

-- E pressed through Marit's talk as fast as a reader who wants to be off, and once more after.
talk.speak_to(2.75)
assert(talk.line():match("^Velmor, is it%?"), talk.line())
local presses = 0
while shown(talk.PANEL) and presses < 20 do
    key("E")
    seconds(0.35)
    presses = presses + 1
end
key("E")
seconds(1.5)
assert(not shown(talk.PANEL), "the press after the talk's end began it again")
assert(player_enabled())

-- Spoken to again, she has one line, which points on and goes by itself.
key("E")
wait_for(function() return talk.open() and input_enabled() end, 10)
assert(talk.line():match("^The footbridge to the breakwater is still up"), talk.line())
seconds(3)
screenshot("marit_again")
talk.over()

-- At the inn Hedda greets Velmor once; after that she points to Brask by the fire, and asks.
local function leave_hedda()
    wait_for(talk.choosing)
    key("Escape") frames(3) key("Escape")
    talk.read("see you home")
    key("Escape")
    talk.over()
end

story.go_through("InnDoor", story.INN)
talk.speak_to(talk.HEDDA_X)
assert(talk.line():match("^Evening, little Velmor"), talk.line())
key("Space") frames(2) key("E")
talk.read("gone dark")
key("E")
talk.read("Ask what")
key("E")
leave_hedda()
seconds(0.6)
talk.speak_to(talk.HEDDA_X)
assert(talk.line():match("^Back again%? Brask is by the fire"), talk.line())
talk.read("Brask is by the fire")
screenshot("hedda_again")
key("E")
talk.read("Ask what")
key("E")
leave_hedda()

-- Oll tells of the key once, and then only sends her back to Hedda.
talk.speak_to(talk.OLL_X)
assert(talk.line():match("^Hm%?"), talk.line())
while shown(talk.PANEL) do
    key("E")
    seconds(0.6)
end
talk.over()
seconds(0.6)
talk.speak_to(talk.OLL_X)
assert(talk.line():match("^Hedda has the key"), talk.line())
seconds(1.5)
screenshot("oll_again")
talk.over()
