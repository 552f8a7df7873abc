-- Random input for 20,000 frames, in the language and from the place that the seed picks: the start
-- menu, the Workshop's gallery, or a new game in any level. It fails on an error or a soft-lock;
-- `scripts/monkey` runs it for many seeds.
local monkey = require("lib.monkey")

monkey.play(monkey.choose_start(), 20000)
