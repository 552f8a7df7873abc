-- The loft's counting board in Chinese: its sign, and the count that its graph keeps.
local story = require("lib.story")
local COUNT = "Board/Count/Face/Label"

system_language("ChineseSimplified")
begin(1024)
story.settle()
assert(text("Board/Title/Face/Label") == "计数板")
story.walk_to("Lever")
seconds(0.6)
key("E")
wait_for(function() return text(COUNT) == "2" end, 5)
assert(active("Board/Lamps/Two/Lit") and not active("Board/Lamps/Three/Lit"))
frames(6)
screenshot("count_2.png")
