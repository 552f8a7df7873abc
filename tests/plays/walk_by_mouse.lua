-- A click on the ground walks there, holding the button walks to the point of the level that it
-- was pressed over, a click on a bubble uses its thing, and a click on a door goes through it.
local story = require("lib.story")

system_language("English")
begin(story.QUAY)
story.settle()

--- The point of the level under a place on the screen, from two things whose places are known.
local function level_x(sx)
    local a, b = "NoticeBoard", "InnDoor"
    local ax, bx = screen_position(a), screen_position(b)
    return story.x(a) + (sx - ax) * (story.x(b) - story.x(a)) / (bx - ax)
end

-- Held at the edge of the screen, beyond the notice board: the view follows the walk, but the walk
-- ends at the point that the button was pressed over, not at one that slides on with the view.
local width, height = screen_size()
local goal = level_x(width - 10)
mouse_move(width - 10, height * 0.45)
mouse_down()
wait_for(function() return story.x() > story.x("NoticeBoard") end, 10)
screenshot("held")
seconds(5)
assert(story.near(story.x(), goal, 0.05), "a held button walked to " .. story.x() .. ", not " .. goal)
mouse_up()
story.settle()

-- A click walks to the point under it, however short the press.
local aim = level_x(width - 200)
assert(aim > story.x() + 1.5)
click(width - 200, 400)
wait_for(function() return story.near(story.x(), aim, 0.05) end)

story.walk_to("NoticeBoard")
story.walk_to(story.x() - 0.2)
seconds(1)
screenshot("bubble")
click("Look(Clone)/Body/Pop/Card")
assert(story.caption("Notice"):match("Seven boats"), text("Lines/Notice/Card"))
screenshot("used")
story.settle()
assert(input_enabled())

-- One click on the inn's door, from afar: the walk goes up to it and in, as E would there.
story.walk_to(-2.6)
story.settle()
local door_x, door_y = screen_position("InnDoor")
click(door_x, door_y + 60)
wait_for(function() return level() == story.INN end, 15)
story.settle()
screenshot("through_the_door")
