-- A click on the ground walks there, and a click on a bubble uses its thing.
local story = require("lib.story")

system_language("English")
begin(story.QUAY)
story.settle()
local from = story.x()
click(200, 400)
wait_for(function() return story.x() < from - 2 end)

story.walk_to("NoticeBoard")
story.walk_to(story.x() - 0.2)
seconds(1)
screenshot("bubble")
click("Look(Clone)/Body/Pop/Card")
assert(story.caption("Notice"):match("Seven boats"), text("Lines/Notice/Card"))
screenshot("used")
story.settle()
assert(input_enabled())
