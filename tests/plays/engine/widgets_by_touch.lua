-- phone
local work_widgets = require("lib.widgets")
window(3840, 2160)
begin("Widgets")
resize_window(3840, 2160)
assert(screen_size() == 3840)
work_widgets()
