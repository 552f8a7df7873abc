-- Each pointer in talk leads to someone who answers it, by keyboard and mouse in English: Marit
-- sends Velmor to the old fisher, who tells what he saw of the keeper and where the footbridge's
-- winch is; asked again he lets her choose what to ask, and the keeper's sketches, once seen, open
-- the question that their toast promised.
local story = require("lib.story")
local talk = require("lib.talk")

local FISHER_X = -1.75

--- Ends the talk on its last line by the box, which no prompt hears.
local function finish()
    click(talk.PANEL .. "/Stage/Box")
    talk.over()
end

--- The answers on offer, once they are.
local function answers()
    key("E")
    wait_for(talk.choosing)
    seconds(0.4)
    return talk.answers()
end

system_language("English")
begin(story.QUAY)
story.settle()
talk.speak_to(story.x("NetMender") - 0.1)
talk.read("Still walking the quay")
key("E")
talk.read("Have you seen the keeper")
key("E")
talk.read("Ask the old fisher down there")
screenshot("marit")
key("E")
talk.read("I’ll go at once")
finish()

story.go_through("ToBreakwater", story.BREAKWATER)
talk.speak_to(FISHER_X)
talk.read("out on the breakwater")
assert(talk.name("Npc") == "The old fisher", talk.name("Npc"))
screenshot("fisher")
key("E")
talk.read("Marit sent me")
key("E")
talk.read("Not a light since")
screenshot("fisher_saw")
key("E")
talk.read("Its winch is at the Golden Herring")
finish()
assert(level() == story.BREAKWATER)

-- Asked again, he does not tell it all again.
talk.speak_to(FISHER_X)
talk.read("Still about")
local offered = answers()
assert(#offered == 3 and offered[1]:match("sketches may tell"), offered[1])
screenshot("fisher_again")
click(talk.answer(2))
talk.read("Its winch is at the Golden Herring")
finish()

-- The keeper's sketches promise a question, and the fisher answers it, once.
story.leaf_through_sketches()
wait_for(function() return shown("DialogueUnlockPanel") end, 5)
assert(text("DialogueUnlockPanel/Plate/Content"):match("Where the Keeper Went"))
wait_for(function() return not exists("SketchTitle") and input_enabled() end)
story.settle()

talk.speak_to(FISHER_X)
talk.read("Still about")
offered = answers()
assert(offered[1] == "Did he climb up to the lamp, as in his sketches?", offered[1])
click(talk.answer(1))
talk.read("something stopped him on the way up")
screenshot("fisher_sketches")
key("E")
talk.read("Its winch is at the Golden Herring")
finish()

talk.speak_to(FISHER_X)
talk.read("Still about")
offered = answers()
assert(#offered == 2 and not offered[1]:match("sketches"), "asked once, the question is gone")
click(talk.answer(2))
talk.read("Mind the wind")
key("Escape")
talk.over()
