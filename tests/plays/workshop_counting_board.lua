-- The loft's counting board: its lever starts the board's graph, which lights the lamps one by one
-- and counts on the slate below them, each number brought by the graph's value links.
local story = require("lib.story")
local LOFT = 1024
local COUNT = "Board/Count/Face/Label"

local function lit()
    local count = 0
    for _, lamp in ipairs({"One", "Two", "Three"}) do
        count = count + (active("Board/Lamps/" .. lamp .. "/Lit") and 1 or 0)
    end
    return count
end

--- Waits for the slate to show a number, and checks that as many lamps are lit.
local function counts_to(number)
    wait_for(function() return text(COUNT) == tostring(number) end, 5)
    assert(lit() == number, "the lamps keep pace with the slate")
    frames(6)
    screenshot("count_" .. number .. ".png")
end

system_language("English")
begin(LOFT)
story.settle()
assert(text(COUNT) == "0" and lit() == 0, "the board is dark until its lever is pulled")
assert(text("Board/Title/Face/Label") == "The Counting Board")

story.walk_to("Lever")
seconds(0.6)
screenshot("at_the_lever.png")
key("E")
for number = 1, 3 do
    counts_to(number)
end
wait_for(function() return logged("The counting board has counted to three") end, 3)
-- The level's scene-trigger graph is bound and carried, but nothing runs it: the player has come,
-- stayed and worked the lever, and its nodes have written nothing.
assert(exists("Triggers"), "the loft holds its scene-trigger graph")
assert(not logged("Somebody has come up to the loft") and not logged("worth a look"))

-- Pulled again, it starts from the dark.
story.settle()
key("E")
wait_for(function() return text(COUNT) == "0" end, 3)
assert(lit() == 0, "a second pull puts the lamps out before it counts again")
counts_to(1)
story.settle()
