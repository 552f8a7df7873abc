-- Talking at the inn by keyboard: a branching talk with answers said once, greyed once said, and
-- locked until another has spoken, whose first answer has the focus; reading by itself and fast;
-- a door that a line opens, and a teleport in the middle of a talk that leaves the player in
-- control.
local story = require("lib.story")
local talk = require("lib.talk")

local MORE = talk.PANEL .. "/Stage/Box/More"

--- The name of answer `i`'s icon: Icon_01 to say something, Icon_02 to leave, Icon_Lock when locked.
local function icon(i)
    return sprite(talk.answer(i) .. "/Face/Icon")
end

begin(story.INN)
story.settle()

-- Hedda greets Velmor, who answers with a worried face.
talk.speak_to(talk.HEDDA_X)
assert(talk.name("Npc") == "Hedda", talk.name("Npc"))
key("Space")   -- finishes the typing at once
frames(2)
assert(talk.line():match("^Evening, little Velmor"), talk.line())
key("E")
talk.read("gone dark")
assert(talk.name("Player") == "Velmor")
screenshot("velmor.png")

-- The names stand on the strip below its rim, above the line.
local box = screen_rect(talk.PANEL .. "/Stage/Box", true)
local rim = (box.top - box.bottom) * 40 / 310
local line_top = screen_rect(talk.PANEL .. "/Stage/Box/Line", true).top
for _, slot in ipairs({"Player", "Npc"}) do
    local name = screen_rect(talk.PANEL .. "/Stage/" .. slot .. "/" .. slot .. "Name", true)
    assert(name.top <= box.top - rim and name.bottom >= line_top, slot .. "'s name is on the rim")
end
key("E")
talk.read("Ask what you came to ask")
assert(active(MORE), "a line says how to go on")
key("E")
wait_for(talk.choosing)
seconds(0.4)
local answers = talk.answers()
assert(#answers == 4, #answers)
assert(answers[3]:match("Locked"), answers[3])
assert(talk.focused_answer() == 1, focused())
-- Over answers the line's "Continue" goes, as the key picks an answer.
assert(not active(MORE), "Continue over answers")
for i, name in ipairs({"Icon_01", "Icon_01", "Icon_Lock", "Icon_02"}) do
    assert(icon(i) == name, i .. ": " .. icon(i))
end
screenshot("answers.png")

-- The locked answer only shakes its head.
key("S") frames(2) key("S") frames(2)
key("E")
seconds(0.5)
assert(talk.choosing() and talk.line():match("Ask what"))

-- Asked once, the keeper's answer is gone; Brask speaks up from the fire.
key("W") frames(2) key("W") frames(2)
key("E")
talk.read("like thunder")
screenshot("shake.png")
key("E")
talk.read("Forty years")
assert(talk.name("Npc") == "Brask")
key("E")
talk.read("Ask what")
key("E")
wait_for(talk.choosing)
answers = talk.answers()
assert(#answers == 3 and answers[1] == "Anything hot to drink?", answers[1])

-- The broth, by the mouse: afterwards it is still offered, greyed.
click(talk.answer(1))
talk.read("kelp and cod broth")
screenshot("wave.png")
key("E")
talk.read("Ask what")
key("E")
wait_for(talk.choosing)
assert(talk.answers()[1] == "Anything hot to drink?")
screenshot("greyed.png")

-- The back key finds the answer that leaves, and picks it when pressed again. Its line waits
-- for the back key too.
key("Escape") frames(3)
key("Escape")
talk.wait_line("May the light see you home")
assert(active(talk.PANEL .. "/Stage/Box/Leave") and not active(talk.PANEL .. "/Stage/Box/Modes/Auto"))
screenshot("leave.png")
key("E")
seconds(0.5)
key("E")
seconds(0.5)
assert(shown(talk.PANEL), "a line in escape mode waits for the back key")
assert(not active(MORE), "Continue where only the back key goes on")
key("Escape")
talk.over()

-- Oll, reading by itself: Z turns it on, and the lines go on with no key.
talk.speak_to(talk.OLL_X)
key("Z")
talk.wait_line("Grandpa Oll")
talk.wait_line("cellar key")
screenshot("auto.png")
key("X")   -- faster still
talk.wait_line("Tell Hedda")
talk.over()

-- Fast reading outlasts the talk. Hedda's greeting was for once only: she points to Brask by the
-- fire instead. Before the winch has let the footbridge down, she keeps Velmor from the cellar's
-- way out and points to the winch; so Brask joins and works it.
talk.speak_to(talk.HEDDA_X)
assert(talk.line():match("^Back again%? Brask is by the fire"), talk.line())
wait_for(talk.choosing, 15)
seconds(0.4)
key("S") frames(2)
key("E")
wait_for(function() return talk.choosing() and talk.line():find("Press", 1, true) end, 15)
seconds(0.4)
answers = talk.answers()
assert(#answers == 2 and answers[1] == "The footbridge comes first.", answers[1])
screenshot("winch_first.png")
key("E")
talk.wait_line("arms like Brask’s")
talk.over()
assert(level() == story.INN)
story.use(story.x(story.BRASK) - 0.4)
story.free_winch()
story.switch_to(story.BRASK)
story.operate(story.x("Lever") - 0.2)
story.settle()
assert(state(story.WINCH_WORKED) == 1)
story.switch_to(story.VELMOR)

-- X turns fast reading off again. Hedda has heard the chain.
talk.speak_to(talk.HEDDA_X)
assert(talk.line():match("^I heard the chain go"), talk.line())
key("X")
talk.read("the footbridge is down")
key("E")
talk.read("Ask what")
key("E")
wait_for(talk.choosing)
answers = talk.answers()
assert(answers[2] == "Could you open the cellar door for me?", answers[2])
-- Its button wore the padlock in an earlier talk; reused, it has none.
assert(icon(2) == "Icon_01", "a stale icon: " .. icon(2))

-- The cellar answer, the door open, and the way down that leads to the quay mid-talk.
key("S") frames(2)
key("E")
talk.read("it’s open")
assert(state(talk.CELLAR_OPEN) == 1)
key("E")
talk.read("Press")
screenshot("glyph.png")
key("E")
wait_for(talk.choosing)
assert(talk.answers()[1] == "I’ll go now.")
key("E")
wait_for(function() return level() == story.QUAY end, 20)
story.settle()
assert(input_enabled() and player_enabled() and not shown(talk.PANEL))
screenshot("quay.png")
local from = story.x()
assert(story.hold("D", 0.5) > 0.1, "the player walks after the talk")
