-- phone
local work_widgets = require("lib.widgets")
window(3840, 2160)
begin("Widgets")
work_widgets()
