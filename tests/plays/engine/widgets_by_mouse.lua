local work_widgets = require("lib.widgets")
window(1280, 720)
begin("Widgets")
work_widgets()

local _, before = screen_position("Pages")
wheel(1)
assert(select(2, screen_position("Pages")) < before)
