-- phone
local check = require("lib.check")
begin("Devices")
assert(is_phone())

touch_down("Buoy")
check.near(960, 540, 0.01, pointer())
check.action("Use", 1)

-- Only the first finger stands in for the mouse.
touch(100, 100, 2)
touch_move(900, 500)
check.near(900, 500, 0.01, pointer())
check.action("Use", 1)
touch_up()
check.action("Use", 0)

click(30, 40)
check.near(30, 40, 0.01, pointer())
