-- The menders' wing of the lock hall, by the mouse: the repairman's box, whose card hangs beside
-- it, and the lion's crutch, whose third gem lies beyond the first grille. Each is opened from
-- the level, failed, left half done, closed by its button and reopened as it was left, carried
-- through a restart and solved, and each lifts the grille beyond it.
local locks = require("lib.locks")
local story = require("lib.story")
local talk = require("lib.talk")

local WING = 1038
local BOX, CRUTCH = "RepairmanBox", "LionCrutch"
local BOX_OPEN, CRUTCH_OPEN, GEMS = 1073401, 1073402, 50003
local GEM = 1073601
local ready = locks.ready

local function close_by_button(panel)
    click(panel .. "/CloseButton(Clone)")
    wait_for(function() return not shown(panel) and input_enabled() end, 10)
    story.settle()
end

local function gear(n)
    return animation(BOX .. "/Box/Gears/G" .. n)
end

local function pull(lever, times)
    for _ = 1, times or 1 do
        click(BOX .. "/Box/Gears/" .. lever)
        seconds(0.8)
    end
end

--- Lifts one gem and drops it on another: the two change places.
local function swap(a, b)
    click(CRUTCH .. "/Crutch/Row/G" .. a)
    seconds(0.6)
    click(CRUTCH .. "/Crutch/Row/G" .. b)
    seconds(1.8)
end

system_language("English")
locks.to_the_hall()
story.walk_to("MendersDoor")
screenshot("hall_doorway")
story.go_through("MendersDoor", WING)
story.settle()
screenshot("wing")

-- The card by the box says where the hands must point.
story.operate("PinnedCard")
assert(story.caption("CardRead"):find("down, across, left and up", 1, true))
screenshot("card")
seconds(3.5)

-- The box: a check on the wrong gears shakes it; two pulls of the first lever, and put down.
story.operate("RepairBox")
ready(BOX)
screenshot("box")
click(BOX .. "/Box/Footer/Check")
seconds(0.12)
screenshot("box_fail")
seconds(0.6)
assert(gear(1) == "p1_def" and gear(4) == "p3_def", gear(1) .. " " .. gear(4))
pull("L1", 2)
assert(gear(1) == "p3" and gear(2) == "p3", gear(1) .. " " .. gear(2))
screenshot("box_half")
close_by_button(BOX)
story.operate("RepairBox")
ready(BOX)
assert(gear(1) == "p3_def" and gear(2) == "p3_def", "reopened as it was left: " .. gear(1))
close_by_button(BOX)

-- Through a restart the box is new: its gears stand as they first did, and the grille is down.
locks.save_and_continue("English", WING)
assert(state(BOX_OPEN) == 0)
story.operate("RepairBox")
ready(BOX)
assert(gear(1) == "p1_def" and gear(2) == "p1_def", "a new box: " .. gear(1))
pull("L1", 2)
pull("L2")
pull("L3")
screenshot("box_almost")
pull("L4")
wait_for(function() return not shown(BOX) end, 10)
assert(story.caption("BoxSolved"):find("first grille", 1, true))
assert(state(BOX_OPEN) == 1)
story.settle()
screenshot("grille_up")

-- The lion's crutch before its gem is found: one cup is empty, and she says so.
story.operate("Crutch")
wait_for(function() return talk.open() end, 10)
assert(talk.line():find("three pips", 1, true), talk.line())
seconds(3)
screenshot("crutch_talk")
click(talk.PANEL .. "/Stage/Box")
wait_for(function() return not shown(talk.PANEL) end, 10)
ready(CRUTCH)
screenshot("crutch")
assert(state(GEMS) == 24153, "the gems' first order: " .. state(GEMS))
click(CRUTCH .. "/Crutch/Row/G3")
seconds(0.6)
swap(1, 2)
assert(state(GEMS) == 14253, state(GEMS))
screenshot("crutch_half")
-- The lion counts from his mane: the first gem is right, the second slot is not.
click(CRUTCH .. "/Crutch/Row/Lion")
seconds(1.0)
screenshot("crutch_fail")
seconds(1.5)
close_by_button(CRUTCH)
story.operate("Crutch")
ready(CRUTCH)
assert(state(GEMS) == 14253)
close_by_button(CRUTCH)

-- The gem on the bench; through a restart it goes in, and the gems stand as they were left.
story.operate("Gem")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.5)
key("E")
wait_for(function() return not shown("ItemTipsPanel") end, 5)
assert(items(GEM) == 1)
story.settle()
locks.save_and_continue("English", WING)
story.operate("Crutch")
ready(CRUTCH)
assert(items(GEM) == 0, "the crutch takes its gem")
assert(state(GEMS) == 14253)
swap(2, 4)
swap(3, 4)
swap(4, 5)
assert(state(GEMS) == 12345, state(GEMS))
screenshot("crutch_in_order")
click(CRUTCH .. "/Crutch/Row/Lion")
seconds(2.6)
screenshot("crutch_success")
wait_for(function() return not shown(CRUTCH) end, 10)
assert(story.caption("CrutchSolved"):find("second grille", 1, true))
assert(state(CRUTCH_OPEN) == 1)
story.settle()
screenshot("second_grille_up")
