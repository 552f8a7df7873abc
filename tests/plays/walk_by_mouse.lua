-- A click on the ground walks there, holding the button walks on for as long as it is held, and a
-- click on a bubble uses its thing.
local story = require("lib.story")

system_language("English")
begin(story.QUAY)
story.settle()

-- Held at the edge of the screen, toward the notice board beyond it: the view follows the walk,
-- and the walk goes on past the point that the button was first pressed over.
local width, height = screen_size()
mouse_move(width - 10, height * 0.45)
mouse_down()
wait_for(function() return story.x() > story.x("NoticeBoard") end, 10)
screenshot("held")
mouse_up()
story.settle()
local from = story.x()

click(width - 200, 400)
wait_for(function() return story.x() > from + 2 end)

story.walk_to("NoticeBoard")
story.walk_to(story.x() - 0.2)
seconds(1)
screenshot("bubble")
click("Look(Clone)/Body/Pop/Card")
assert(story.caption("Notice"):match("Seven boats"), text("Lines/Notice/Card"))
screenshot("used")
story.settle()
assert(input_enabled())
