-- Up to the keeper without the matches, left on their barrel on the quay: he is not told that they
-- have been brought. Velmor owns that she has none, he sends her for some, and the lamp will not
-- light; spoken to again, he says what is wanted.
local chapter = require("lib.chapter")
local story = require("lib.story")
local talk = require("lib.talk")
local KEYS = chapter.KEYS

system_language("English")
chapter.new_game(KEYS)
for _, step in ipairs({"inn", "lever", "bridge", "door", "safe", "unlock", "crank", "gap"}) do
    chapter[step](KEYS)
end
assert(items(story.MATCHES) == 0)

talk.read("Who’s there")
for _, words in ipairs({"out since dusk", "rotten step", "damp"}) do
    key("E")
    talk.read(words)
end
key("E")
wait_for(talk.choosing)
seconds(0.4)
screenshot("answers")
local answers = table.concat(talk.answers(), " / ")
assert(not answers:find("brought matches", 1, true), answers)
assert(talk.answers()[1] == "I have no matches with me.", answers)
key("E")
talk.read("Fetch some dry ones")
key("E")
talk.over()
story.settle()

-- The bag that opens holds nothing to light it with.
chapter.operate(KEYS, "Lamp")
wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
key("Escape")
chapter.see("NoMatches", "no_matches")
assert(state(chapter.LAMP_LIT) == 0)

talk.speak_to(story.x("Keeper") - 0.2)
talk.wait_line("Dry matches")
screenshot("again")
talk.over()
