-- The gallery's flow graph: its lever runs the graph, whose nodes light in turn while the sum of
-- its two numbers rides its value wires to the lamp; pulled again, it starts from the dark.
local gallery = require("lib.gallery")
local story = require("lib.story")

system_language("English")
begin(gallery.LEVEL)
story.settle()
assert(text("FlowBay/Sign/Face/Label") == "The flow graph")
gallery.flow_graph()

story.settle()
story.operate("FlowBay/Lever")
wait_for(function() return text(gallery.SLATE) == "?" end, 3)
assert(not active("FlowBay/Graph/Bulb/Lit"), "a second run puts the lamp out first")
wait_for(function() return text(gallery.SLATE) == "5" end, 6)
