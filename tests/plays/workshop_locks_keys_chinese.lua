-- The two locks of the Workshop's puzzle room in Chinese, without the mouse: the tools box by the
-- keyboard, its focused wheel turned by the confirm key again and again, and the lion safe by a
-- PlayStation pad. Each is opened from the level, failed, left, carried through a restart and
-- solved, and opens its door.
local locks = require("lib.locks")
local story = require("lib.story")

local PUZZLES, BOX, SAFE = locks.PUZZLES, locks.BOX, locks.SAFE
local ready, pick_up, mane = locks.ready, locks.pick_up, locks.mane

local function icon(wheel)
    return sprite(BOX .. "/Box/" .. wheel .. "/Window/Icon")
end

--- The confirm key on the focused wheel, as often as asked.
local function turn(times)
    for _ = 1, times do
        key("E")
        seconds(0.8)
    end
end

local function step(direction, times)
    for _ = 1, times or 1 do
        pad(direction)
        seconds(0.3)
    end
end

system_language("ChineseSimplified")
locks.to_the_room()
pick_up("SunCoin", 90009)
pick_up("MoonCoin", 90010)

-- The tools box by the keys: the upper wheel is focused, and each press of E turns it.
story.operate("WheelBox")
ready(BOX)
assert(focused():match("/Up$"), focused())
turn(2)
assert(icon("Up") == "Star", "two presses, two turns: " .. icon("Up"))
key("Left")
seconds(0.3)
assert(focused():match("/Left$"), focused())
turn(4)
assert(icon("Left") == "Anchor", icon("Left"))
key("Tab")
seconds(0.3)
assert(focused():match("/Right$"), "Tab goes on to the right wheel: " .. focused())
turn(1)
assert(icon("Right") == "Sun", "no coin, no turn")
screenshot("box_keys")
key("Escape")
wait_for(function() return not shown(BOX) and input_enabled() end, 10)
story.settle()

-- The lion safe by the pad: a clash, then left half done.
story.walk_to("IronSafe")
plug("PS")
seconds(0.6)
pad("South")
ready(SAFE)
screenshot("safe_pad")
assert(focused():match("/D$"), focused())
assert(not active("Arrow(Clone)"), "the cursor sits over a safe that the pad works by its buttons")
step("Right")
pad("South")
seconds(0.4)
step("Left")
pad("South")
seconds(0.15)
screenshot("safe_pad_clash")
seconds(1.2)
assert(mane() == "........", mane())
step("Right", 3)
pad("South")
seconds(0.4)
assert(mane() == ".....ooo", mane())
pad("East")
wait_for(function() return not shown(SAFE) and input_enabled() end, 10)
story.settle()

-- Through a restart, then both solved.
locks.save_and_continue("ChineseSimplified")
pick_up("StarCoin", 90011)

story.walk_to("IronSafe")
plug("PS")
seconds(0.6)
pad("South")
ready(SAFE)
assert(mane() == "........")
step("Right")            -- A: the first two rays.
pad("South")
seconds(0.4)
step("Right", 2)         -- C: the last three.
pad("South")
seconds(0.4)
step("Right", 2)         -- B: the three between.
pad("South")
seconds(1.2)
assert(mane() == "oooooooo", mane())
screenshot("safe_pad_open")
wait_for(function() return not shown(SAFE) end, 10)
assert(story.caption("SafeSolved"):find("铁门", 1, true))
story.settle()

unplug()
story.operate("WheelBox")
ready(BOX)
turn(2)
key("Left")
seconds(0.3)
turn(4)
key("Tab")
seconds(0.3)
screenshot("box_keys_almost")
turn(1)
wait_for(function() return not shown(BOX) end, 5)
assert(story.caption("BoxSolved"):find("小门", 1, true))
story.settle()
screenshot("doors_open")
