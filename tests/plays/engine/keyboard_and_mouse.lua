local check = require("lib.check")
begin("Devices")

assert(active("Buoy") and exists("Buoy/Bell") and not active("Buoy/Bell") and not exists("Gull"))
check.near(4, 2.25, 0, position("Buoy"))

key_down("W")
key_down("D")
check.action("Move", 0.707, 0.707)
focus(false)
check.action("Move", 0, 0)
focus(true)

mouse_move("Buoy")
check.near(960, 540, 1, pointer())
mouse_down()
check.action("Use", 1)
mouse_up()
check.action("Use", 0)

wheel(-2)
check.action("Scroll", -2)
frames()
check.action("Scroll", 0)

-- On a desktop of another shape the picture stays 16:9, and the mouse still finds its target.
window(1024, 768)
check.near(1024, 576, 0, screen_size())
drag(10, 10, "Buoy")
check.near(768, 432, 1, pointer())

close_window()
assert(has_quit())
restart()
assert(not has_quit())
