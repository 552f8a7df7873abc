-- The monkey's watch tells a soft-lock by its length alone, and says where it happened: here a
-- door's walk, which shuts input for longer than a watch cut short to a fraction of a second.
local monkey = require("lib.monkey")
local story = require("lib.story")

begin(story.HALL)
story.settle()
monkey.SOFT_LOCK = 0.5
for _ = 1, 30 do
    frames(1)
    monkey.watch()
end

story.walk_to("FolkDoor")
seconds(0.6)
key("E")
local ok, complaint = pcall(function()
    for _ = 1, 120 do
        frames(1)
        monkey.watch()
    end
end)
assert(not ok, "the door's walk was taken for a soft-lock")
assert(complaint:match("soft%-lock") and complaint:match("level 1021"), complaint)
assert(complaint:match("input held by: [^;]*GameManager"), complaint)
print(complaint)
