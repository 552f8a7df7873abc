-- Brask, leading at the gap, is offered the jump as Velmor is, and says that it is hers to make; she
-- then makes it.
local chapter = require("lib.chapter")
local story = require("lib.story")

local KEYS = chapter.KEYS

system_language("English")
for _, step in ipairs({"new_game", "quay", "inn", "lever", "bridge", "door", "safe", "unlock", "crank"}) do
    chapter[step](KEYS)
end
assert(focus_role() == story.BRASK)

KEYS.walk_to("Jump")
seconds(0.6)
screenshot("brask_at_gap")
KEYS.press()
local line = story.caption("NoJump")
assert(line:find("Velmor", 1, true), line)
screenshot("no_jump")
story.settle()
assert(chapter.y(story.BRASK) > 1.1 and story.x(story.BRASK) < 3.7, "Brask stays on the lower gallery")

chapter.gap(KEYS)
