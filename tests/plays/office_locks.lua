-- The three locks of the harbour office by the mouse, in Chinese: the picture box, the telephone
-- and the two torches. Each is opened from the level, failed, left half done and reopened,
-- carried through a restart and solved, and each opens the gate beyond it.
local locks = require("lib.locks")
local office = require("lib.office")
local story = require("lib.story")

local BOX, PHONE, LEFT, RIGHT = office.BOX, office.PHONE, office.LEFT, office.RIGHT
local ready = locks.ready

local function close(panel)
    click(panel .. "/CloseButton(Clone)")
    locks.closed(panel)
end

local function roll(arrow, times) office.roll(click, arrow, times) end

local function dial(number) office.dial(click, number) end

--- A click on any sign of a row turns it one sign on.
local function turn(torch, row, times)
    for _ = 1, times or 1 do
        click(office.centre(torch, row))
        seconds(1.4)
    end
end

local function blocked(x)
    local from = story.x()
    story.hold("D", 1.5)
    return story.x() < x and story.x() >= from - 0.01
end

system_language("ChineseSimplified")
office.enter()
screenshot("office")

-- The picture on the wall is the box's answer; the first gate bars the way on.
story.operate("Picture")
assert(story.caption("Picture"):find("青底的月亮", 1, true))
screenshot("picture")
story.settle()
assert(blocked(3.4), "the first gate is shut")

-- The box: two rolls of the four that it takes, then put down and shown again as it was.
story.operate("PictureBox")
ready(BOX)
screenshot("box")
assert(office.middle_row() == "8 9 10 11", office.middle_row())
roll("V1")
roll("V3")
assert(office.middle_row() == "4 9 6 11", office.middle_row())
assert(state(office.BOX_OPEN) == 0, "not yet")
screenshot("box_half")
close(BOX)
story.operate("PictureBox")
ready(BOX)
assert(office.middle_row() == "4 9 6 11", "the box is shown again as it was left")
close(BOX)

-- Through a restart a new box starts from its first order.
locks.save_and_continue("ChineseSimplified", office.LEVEL)
story.operate("PictureBox")
ready(BOX)
assert(office.middle_row() == "8 9 10 11", office.middle_row())
roll("V1")
roll("V3", 2)
screenshot("box_almost")
roll("V4")
wait_for(function() return not shown(BOX) end, 10)
assert(story.caption("BoxOpened"):find("夜间线路", 1, true))
assert(state(office.BOX_OPEN) == 1 and state(office.NIGHT_LINE) == 1)
story.settle()
screenshot("first_gate_open")

-- The card by the telephone gives the exchange's number; the second gate is shut.
story.operate("Card")
assert(story.caption("Card"):find("一、零、零", 1, true))
story.settle()
assert(blocked(5.4), "the second gate is shut")

-- The telephone: a wrong number, then one figure dialled and cleared by the close button.
story.operate("Telephone")
ready(PHONE)
assert(active(PHONE .. "/Body/NightLamp"), "the night line is through")
screenshot("phone")
dial("472")
assert(alpha(PHONE .. "/Body/Tip") > 0.5, "not in service")
screenshot("phone_wrong")
seconds(1.5)
assert(not active(PHONE .. "/Body/Display/Slot1"))
dial("1")
assert(active(PHONE .. "/Body/Display/Slot1") and sprite(PHONE .. "/Body/Display/Slot1") == "1")
screenshot("phone_half")
click(PHONE .. "/CloseButton(Clone)")
seconds(0.5)
assert(shown(PHONE) and not active(PHONE .. "/Body/Display/Slot1"), "the first close clears")
close(PHONE)
story.operate("Telephone")
ready(PHONE)
assert(not active(PHONE .. "/Body/Display/Slot1"))
dial("100")
office.hear("总机", function() click(office.TALK .. "/Stage/Box") end)
assert(state(office.BOLT_DRAWN) == 1)
close(PHONE)
screenshot("second_gate_open")

-- The left torch: its first opening waits, then a row turned and left.
story.operate("LeftTorch")
wait_for(function() return shown(LEFT) end, 10)
seconds(0.5)
assert(active(LEFT .. "/Holder/Veil"), "the wheels wait on the first opening")
screenshot("torch_waits")
seconds(2)
assert(not active(LEFT .. "/Holder/Veil"))
assert(office.centres(LEFT) == "Moon0 Star0 Sea0", office.centres(LEFT))
turn(LEFT, 1)
turn(LEFT, 3, 2)
assert(office.centres(LEFT) == "Moon1 Star0 Sea2", office.centres(LEFT))
screenshot("torch_left_half")
close(LEFT)

-- The right torch turned wrong, then through a restart with both kept.
story.operate("RightTorch")
ready(RIGHT)
assert(not active(RIGHT .. "/Holder/Veil"), "the wait comes only once")
turn(RIGHT, 2)
close(RIGHT)
locks.save_and_continue("ChineseSimplified", office.LEVEL)
assert(state(office.LEFT_LIT) == 0 and state(office.RIGHT_LIT) == 0)

story.operate("LeftTorch")
ready(LEFT)
assert(office.centres(LEFT) == "Moon1 Star0 Sea2", "the torch keeps its wheels: " .. office.centres(LEFT))
turn(LEFT, 2, 2)
turn(LEFT, 3, 4)
wait_for(function() return not shown(LEFT) end, 10)
assert(state(office.LEFT_LIT) == 1)
story.settle()
assert(active("LeftTorch/Flame"))
assert(blocked(8.6), "one torch is not enough")

story.operate("RightTorch")
ready(RIGHT)
assert(office.centres(RIGHT) == "Moon0 Star1 Sea0", office.centres(RIGHT))
turn(RIGHT, 1, 3)
screenshot("torch_right_almost")
turn(RIGHT, 3, 4)
wait_for(function() return not shown(RIGHT) end, 10)
assert(story.caption("TorchesLit"):find("两支火把", 1, true))
story.settle()
screenshot("torches_lit")
story.walk_to(9.6)
screenshot("lamp_store")
