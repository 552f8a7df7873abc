-- The two locks of the Workshop's puzzle room, by the mouse: the tools box, whose coins are
-- picked up about the room, and the lion safe. Each is opened from the level, failed, left half
-- done and reopened, carried through a restart and solved, and each opens its door.
local locks = require("lib.locks")
local story = require("lib.story")

local PUZZLES, BOX, SAFE = locks.PUZZLES, locks.BOX, locks.SAFE
local BOX_OPEN, SAFE_OPEN = locks.BOX_OPEN, locks.SAFE_OPEN
local ready, pick_up, mane = locks.ready, locks.pick_up, locks.mane

local close = locks.close

local function turn(wheel, times)
    for _ = 1, times do
        click(BOX .. "/Box/" .. wheel)
        seconds(0.8)
    end
end

local function press(button)
    click(SAFE .. "/Safe/Buttons/" .. button)
    seconds(0.4)
end

system_language("English")
locks.to_the_room()
screenshot("room")

-- One coin found: it goes into the upper wheel; the left one has none and only shakes.
pick_up("SunCoin", 90009)
story.operate("WheelBox")
ready(BOX)
assert(items(90009) == 0, "the box takes the coin")
assert(active(BOX .. "/Box/Up/Light") and not active(BOX .. "/Box/Left/Light"))
turn("Left", 1)
assert(sprite(BOX .. "/Box/Left/Window/Icon") == "Sun", "a wheel without its coin stays")
turn("Up", 2)
assert(sprite(BOX .. "/Box/Up/Window/Icon") == "Star")
screenshot("box_one_coin")
close(BOX)

-- Shown again, the box keeps its wheels as they were left.
story.operate("WheelBox")
ready(BOX)
assert(sprite(BOX .. "/Box/Up/Window/Icon") == "Star", "it is reopened as it was left")
close(BOX)

-- The lion safe: two buttons that share a ray clash, and the board goes dark.
pick_up("MoonCoin", 90010)
story.operate("IronSafe")
ready(SAFE)
screenshot("safe")
press("A")
assert(mane() == "oo......", mane())
click(SAFE .. "/Safe/Buttons/D")
seconds(0.15)
assert(mane() == "ow......" or mane() == "owo.....", mane())
screenshot("safe_clash")
seconds(1.2)
assert(mane() == "........", "a clash darkens the board: " .. mane())

-- Half done, then put down: it is shown again dark, with every button up.
press("A")
press("B")
assert(mane() == "ooooo...", mane())
screenshot("safe_half")
close(SAFE)
story.operate("IronSafe")
ready(SAFE)
assert(mane() == "........", "closing darkens it: " .. mane())
press("E")
close(SAFE)

-- Through a restart: the coins in the box are kept, the doors are still shut.
locks.save_and_continue("English")
assert(state(BOX_OPEN) == 0 and state(SAFE_OPEN) == 0)
pick_up("StarCoin", 90011)

-- The lion safe: the three buttons whose marks fill the mane, none twice.
story.operate("IronSafe")
ready(SAFE)
assert(mane() == "........")
press("C")
press("A")
press("B")
assert(mane() == "oooooooo", mane())
seconds(1.2)
screenshot("safe_open")
wait_for(function() return not shown(SAFE) end, 10)
assert(story.caption("SafeSolved"):find("iron door", 1, true))
assert(state(SAFE_OPEN) == 1)
story.settle()
screenshot("iron_door_open")

-- The tools box: a new box, its wheels at the sun again; the answer is cut into its foot.
story.operate("WheelBox")
ready(BOX)
assert(active(BOX .. "/Box/Up/Light") and active(BOX .. "/Box/Left/Light") and
    active(BOX .. "/Box/Right/Light"), "its three coins are in")
assert(items(90010) == 0 and items(90011) == 0)
assert(sprite(BOX .. "/Box/Up/Window/Icon") == "Sun")
turn("Up", 2)
turn("Left", 4)
screenshot("box_almost")
turn("Right", 1)
wait_for(function() return not shown(BOX) end, 5)
assert(story.caption("BoxSolved"):find("little door", 1, true))
assert(state(BOX_OPEN) == 1)
story.settle()
screenshot("little_door_open")

-- Both doors lead on; the little one goes down to the hall.
story.go_through("HallDoor", story.HALL)
screenshot("hall")
