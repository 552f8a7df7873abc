-- The Workshop's stage: scene events as a designer writes them, worked from the keyboard.
local story = require("lib.story")

local STAGE = 1028

local function view()
    return (position("GameCamera"))
end

system_language("English")
begin(story.HALL)
story.settle()
story.walk_to("StageDoor")
seconds(0.6)
screenshot("hall_door")
story.go_through("StageDoor", STAGE)
assert(story.near(story.x(), story.x("Door"), 0.1))
assert(exists("Brask") and facing(story.BRASK) == -1)

-- The rack puts the stage lantern in Velmor's hand, and takes it back.
story.operate("Rack")
assert(story.caption("Lantern") == "A lamplighter with a lantern, just right for the play.")
assert(facing(story.VELMOR) == -1, "facing " .. facing(story.VELMOR))
screenshot("lantern")
story.settle()
story.operate("Rack")
story.caption("NoLantern")
story.settle()

-- One action walks both roles to their marks; the view then takes in the pair.
story.operate("PromptBook")
seconds(0.6)
assert(not player_enabled())
screenshot("walking")
story.caption("Places")
assert(story.near(position(story.VELMOR), story.x("Marks/Left"), 0.03))
assert(story.near(position(story.BRASK), story.x("Marks/Right"), 0.03))
assert(facing(story.VELMOR) == 1 and facing(story.BRASK) == -1)
assert(view() > story.x() + 0.3, "the view frames the marks")
screenshot("marks")
story.settle()
assert(view() < story.x() + 0.1, "the offset is taken back")

-- The curtain keeps everyone out, until the rope raises it and the view looks backstage.
story.walk_to("Rope")
story.hold("D", 1.5)
assert(story.x() < story.x("Curtain"), "the curtain is in the way")
assert(view() < 5.2, "the view keeps to the front of the stage: " .. view())
story.walk_to("Rope")
seconds(0.6)
screenshot("rope")
key("E")
wait_for(function() return view() > 6.5 end, 10)
screenshot("view_travels")
wait_for(function() return view() > 7.5 end, 10)
seconds(0.4)
screenshot("backstage")
story.caption("CurtainUp")
story.settle()
assert(math.abs(view() - story.x()) < 1, "the view is back with Velmor")

-- Backstage, the thunder sheet shakes, and so does the view.
story.walk_to("ThunderSheet")
seconds(1)
assert(view() > 7.5, "the view's bound now takes in the backstage")
local rest = view()
local sheet = position("Hanger/Metal")
story.operate("ThunderSheet")
local swing, sway = 0, 0
for _ = 1, 20 do
    frames(1)
    swing = math.max(swing, math.abs(view() - rest))
    sway = math.max(sway, math.abs(position("Hanger/Metal") - sheet))
end
screenshot("thunder")
assert(swing > 0.01 and sway > 0.005, "the view swung " .. swing .. " and the sheet " .. sway)
story.caption("Thunder")
story.settle()
assert(story.near(position("Hanger/Metal"), sheet, 0.001), "the sheet hangs still again")
assert(input_enabled() and player_enabled())

-- The desk at the back calls a scene as a film shows it: bars, a shot of the marks, a cut back
-- to Velmor, and the call.
story.operate("CallDesk")
wait_for(function() return shown("FilmMaskPanel") end, 5)
assert(not player_enabled())
wait_for(function() return view() < 6 end, 5)
seconds(0.8)
assert(story.near(view(), story.x("Marks"), 0.2), "the shot is on the marks: " .. view())
screenshot("film_shot")
wait_for(function() return shown("TransitionPanel") end, 10)
seconds(0.3)
screenshot("film_cut")
wait_for(function() return active("CallDesk/Bubble/Face/Body") end, 10)
assert(text("CallDesk/Bubble/Face/Body/Card/Line") == "Places… and action!")
wait_for(function() return view() > 7 end, 5)
assert(active("CallDesk/Bubble/Face/Body"), "the call is still up once the view is back")
screenshot("film_call")
wait_for(function() return not shown("FilmMaskPanel") end, 10)
story.settle()
assert(not active("CallDesk/Bubble"), "the bubble is gone with the call")
assert(input_enabled() and player_enabled())

-- The way stays open on a later visit.
story.walk_to("Door")
story.go_through("Door", story.HALL)
story.go_through("StageDoor", STAGE)
story.walk_to("ThunderSheet")
seconds(1)
assert(story.near(story.x(), story.x("ThunderSheet"), 0.05) and view() > 7.5)
screenshot("again")
assert(input_enabled())

-- The actor backstage says his part with his hands while the line shows, then stands easy again;
-- meanwhile Velmor is held.
local HAND = "Actor/Figure/Body/Hips/Torso/NearArm/Forearm"
local rest_x, rest_y = 0, 0
local function moved()
    local x, y = position(HAND)
    return math.sqrt((x - rest_x) ^ 2 + (y - rest_y) ^ 2)
end
story.walk_to("Actor")
wait_for(function() return active("Talk(Clone)/Body") end, 5)
seconds(0.6)
rest_x, rest_y = position(HAND)
key("E")
local farthest = 0
wait_for(function()
    farthest = math.max(farthest, moved())
    return active("Lines/Actor/Card")
end, 5)
for _ = 1, 60 do
    frames(1)
    farthest = math.max(farthest, moved())
end
screenshot("actor")
assert(farthest > 0.03, "he moved his hand by " .. farthest)
assert(not player_enabled(), "Velmor listens")
story.caption("Actor")
story.settle()
assert(moved() < 0.02 and player_enabled(), "he stands easy")
