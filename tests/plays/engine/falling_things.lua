-- Bodies settle, and clicks on colliders in the world set them loose.
local check = require("lib.check")

begin("Yard")
seconds(4)
check.near(-2.3, 1.0, 0.01, position("Ball"))
check.near(0.84, -0.65, 0.01, position("UpperCrate"))
check.near(1.354, 1.0, 0.02, position("Weight"))
screenshot("settled.png")

click("Ledge")
assert(not active("Ledge"))
wait_for(function() return position("LowerCrate") > 0.9 end, 5)

click("Weight")
wait_for(function() return select(2, position("Weight")) < -0.4 end, 2)
seconds(4)
assert(select(2, position("Ball")) > -0.96, "the ball sank into the ground")
screenshot("tumbled.png")
