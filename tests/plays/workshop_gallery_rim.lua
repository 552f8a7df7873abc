-- The gallery's rim-lit lamp and fading wall. Walking past the lamp, each role gets a rim on the
-- side that faces it, the crate beside it keeps its own, and the lever puts them all out and
-- lights them again. Walking behind the partition makes it see-through, and its lever stops that.
local story = require("lib.story")

local GALLERY = 1040
local TORSO = "Model/Body/Hips/Torso/RimLight(Clone)"

local function rimmed(role)
    return active(role .. "/" .. TORSO)
end

local function brask_rimmed() return rimmed("1:Brask(Clone)") end
local function velmor_rimmed() return rimmed("101:Velmor(Clone)") end
local function anyone_rimmed() return brask_rimmed() or velmor_rimmed() end

system_language("English")
begin(GALLERY)
story.settle()

-- Past the lamp, to its left and then to its right.
story.walk_to(2.15)
seconds(0.5)
assert(velmor_rimmed(), "the lamp gives Velmor no rim")
screenshot("rim_lamp_to_the_right")
story.walk_to(2.85)
seconds(1.5)
assert(velmor_rimmed(), "Velmor should keep her rim on the lamp's other side")
screenshot("rim_lamp_to_the_left")
assert(active("RimBay/Crate/RimLight(Clone)"), "the crate has no rim")

-- Off, and really off.
story.operate("RimBay/Lever")
story.settle()
assert(not active("RimBay/Light"), "the lever should put the rim light out")
story.walk_to(2.15)
seconds(1)
assert(not anyone_rimmed(), "a rim is left with the light out")
screenshot("rim_off")

-- And on again.
story.operate("RimBay/Lever")
story.settle()
story.walk_to(2.15)
seconds(1)
assert(velmor_rimmed(), "the rim should come back with the light")
screenshot("rim_on_again")

-- The partition, walked behind, then switched off and walked behind again.
local function wall_alpha() return alpha("FadeBay/Partition/Wall") end
story.walk_to(16.0)
seconds(0.8)
assert(wall_alpha() < 0.4, "the wall should fade while a role is behind it, not " .. wall_alpha())
screenshot("wall_faded")
story.walk_to(16.9)
seconds(2)
assert(wall_alpha() > 0.99, "the wall should come back once both have left")
screenshot("wall_back")
story.operate("FadeBay/Lever")
story.settle()
story.walk_to(16.0)
seconds(1)
assert(wall_alpha() > 0.99, "the wall fades though its lever has stopped it")
screenshot("wall_fading_off")
story.operate("FadeBay/Lever")
story.settle()
story.walk_to(16.0)
seconds(0.8)
assert(wall_alpha() < 0.4, "the wall should fade again")
screenshot("wall_fading_on_again")
