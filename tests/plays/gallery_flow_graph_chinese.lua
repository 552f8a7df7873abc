-- The gallery's flow graph in Chinese: its sign and its nodes' names, and a run to the lamp.
local gallery = require("lib.gallery")
local story = require("lib.story")

system_language("ChineseSimplified")
begin(gallery.LEVEL)
story.settle()
assert(text("FlowBay/Sign/Face/Label") == "流程图")
assert(text("FlowBay/Graph/Add/Card/Face/Label") == "加法")
gallery.flow_graph()
