-- phone
-- On a phone, in Chinese: a tap on the bench's second bubble runs its second use.
local story = require("lib.story")

local HALL = 1021
local LOOK = "Look(Clone)/Body"
local TIDY = "Use(Clone)/Body"

system_language("ChineseSimplified")
begin(HALL)
story.settle()
story.walk_to("Bench")
wait_for(function() return active(TIDY) and active(LOOK) end, 5)
seconds(0.6)
assert(text(TIDY .. "/Pop/Card/Title") == "整理", text(TIDY .. "/Pop/Card/Title"))
screenshot("two_bubbles")
touch(TIDY .. "/Pop/Card")
assert(story.caption("Tidy") == "好了，每把扳手都挂回原处了。")
screenshot("tidied")
