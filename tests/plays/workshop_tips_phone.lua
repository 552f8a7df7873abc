-- phone
-- On a phone, in Chinese: Henna's thought in the townsfolk's room, her call at a tap on the bell's
-- bubble, and the dandelion clock's seeds in the room of small lives at a tap on its own.
local story = require("lib.story")
local near, x = story.near, story.x

local FOLK, CREATURES, HENNA = 1025, 1027, 1025001
local THOUGHT, CALL = "HennaWonders(Clone)", "HennaCalls(Clone)"
local USE = "Use(Clone)/Body"

local function henna_moves(frames_apart)
    local was = x(HENNA)
    frames(frames_apart)
    return x(HENNA) ~= was
end

--- Until she sets off from a rest, which is never beside the bell.
local function henna_sets_off()
    wait_for(function() return not henna_moves(10) end, 20)
    wait_for(function() return henna_moves(2) end, 20)
end

system_language("ChineseSimplified")
begin(FOLK)
story.settle()

henna_sets_off()
story.walk_to(1.7)
wait_for(function() return exists(THOUGHT) end, 2)
assert(text(THOUGHT .. "/Face/Card/Line") == "那趟电车又跑哪儿去了？", text(THOUGHT .. "/Face/Card/Line"))
wait_for(function() return not henna_moves(10) end, 4)
story.walk_to(x(HENNA) - 0.9)
seconds(0.6)
assert(near(x(THOUGHT), x(HENNA), 0.001))
screenshot("thought")
wait_for(function() return not exists(THOUGHT) end, 6)

story.walk_to("Bell")
wait_for(function() return active(USE) end, 3)
assert(text(USE .. "/Pop/Card/Title") == "按铃", text(USE .. "/Pop/Card/Title"))
henna_sets_off()
touch(USE .. "/Pop/Card")
wait_for(function() return exists(CALL) end, 2)
assert(text(CALL .. "/Face/Card/Line") == "马上回来！")
frames(12)
screenshot("call")
wait_for(function() return not exists(CALL) end, 8)

story.go_through("Door", story.HALL)
story.settle()
story.go_through("CreaturesDoor", CREATURES)
story.settle()
story.walk_to(x("Dandelion") - 0.25)
wait_for(function() return active(USE) end, 3)
assert(text(USE .. "/Pop/Card/Title") == "吹一口")
screenshot("dandelion")
touch(USE .. "/Pop/Card")
wait_for(function() return exists("UiRoot/Seeds(Clone)") end, 2)
assert(not active("Dandelion/Clock"))
seconds(1)
screenshot("seeds")
wait_for(function() return not exists("UiRoot/Seeds(Clone)") end, 4)
