-- The three locks of the harbour office by an Xbox pad, in English: the picture box, the
-- telephone and the two torches, each steered by the cross and worked by the confirm button.
-- Each is opened from the level, failed, left half done and reopened, carried through a restart
-- and solved, and each opens the gate beyond it.
local locks = require("lib.locks")
local office = require("lib.office")
local story = require("lib.story")

local BOX, PHONE, LEFT, RIGHT = office.BOX, office.PHONE, office.LEFT, office.RIGHT
local ready = locks.ready

local function open(place, panel)
    plug("Xbox")
    story.pad_operate(place)
    ready(panel)
end

local function close(panel)
    pad("East")
    locks.closed(panel)
end

local function step(direction, times)
    for _ = 1, times or 1 do
        pad(direction)
        seconds(0.3)
    end
end

--- Steps along the box's arrows to one, and rolls by it.
local function roll(arrow, times)
    for _ = 1, 8 do
        if focused():match("/" .. arrow .. "$") then break end
        step(arrow:sub(1, 1) == "V" and "Right" or "Down")
    end
    assert(focused():match("/" .. arrow .. "$"), focused())
    for _ = 1, times or 1 do
        pad("South")
        seconds(0.7)
    end
end

--- Steps along the keypad to each figure and presses it.
local function dial(number)
    for digit in number:gmatch(".") do
        for _ = 1, 10 do
            if focused():match("/" .. digit .. "$") then break end
            step("Right")
        end
        assert(focused():match("/" .. digit .. "$"), focused())
        pad("South")
        seconds(1.7)
    end
end

--- Turns the focused row of a torch by the cross, left or right.
local function turn(direction, times)
    for _ = 1, times or 1 do
        pad(direction)
        seconds(1.4)
    end
end

system_language("English")
office.enter()
plug("Xbox")

-- The picture box: half done, put down, shown again as it was.
open("PictureBox", BOX)
assert(focused():match("/V1$"), focused())
roll("V1")
roll("V3")
assert(office.middle_row() == "4 9 6 11", office.middle_row())
step("Down")
assert(focused():match("/H1$"), "down from the column arrows goes to the row arrows: " .. focused())
step("Up")
assert(focused():match("/V4$"), focused())
screenshot("box_pad_half")
close(BOX)
open("PictureBox", BOX)
assert(office.middle_row() == "4 9 6 11", "shown again as it was left")
-- A move holds the box: the close button does nothing until its tiles have settled.
roll("V3")
assert(shown(BOX), "no close in the middle of a move")
close(BOX)

-- Through a restart the box starts over.
locks.save_and_continue("English", office.LEVEL)
plug("Xbox")
open("PictureBox", BOX)
assert(office.middle_row() == "8 9 10 11", office.middle_row())
roll("V1")
roll("V3", 2)
roll("V4")
wait_for(function() return not shown(BOX) end, 10)
assert(story.caption("BoxOpened"):find("night line", 1, true))
story.settle()

-- The telephone: a wrong number, a figure cleared by R and then by the close button, and the
-- exchange.
open("Telephone", PHONE)
screenshot("phone_pad")
-- Its keys step along in order, not up and down the pad, and the hint says so.
assert(text(PHONE .. "/Body/Footer/Choose/Label") == "Previous / next")
assert(sprite(PHONE .. "/Body/Footer/Choose/Glyph") == "PadSides")
dial("472")
assert(alpha(PHONE .. "/Body/Tip") > 0.5, "not in service")
seconds(1.5)
dial("1")
key("R")
seconds(0.3)
assert(not active(PHONE .. "/Body/Display/Slot1"), "R clears the number")
dial("1")
pad("East")
seconds(0.5)
assert(shown(PHONE) and not active(PHONE .. "/Body/Display/Slot1"), "the first close clears")
close(PHONE)
open("Telephone", PHONE)
dial("100")
office.hear("exchange", function() pad("South") end)
assert(state(office.BOLT_DRAWN) == 1)
pad("South")
seconds(0.5)
assert(not active(PHONE .. "/Body/Display/Slot1"), "after the exchange the confirm button dials no more")
close(PHONE)

-- The left torch: its first opening waits; rows are stepped by up and down, turned by the cross.
plug("Xbox")
story.pad_operate("LeftTorch")
wait_for(function() return shown(LEFT) end, 10)
seconds(0.5)
assert(active(LEFT .. "/Holder/Veil"))
turn("Right")
assert(office.centres(LEFT) == "Moon0 Star0 Sea0", "the wheels wait: " .. office.centres(LEFT))
seconds(2)
turn("Right")
step("Down", 2)
turn("Left")
assert(office.centres(LEFT) == "Moon1 Star0 Sea4", office.centres(LEFT))
screenshot("torch_pad_half")
close(LEFT)

-- Through a restart the wheels are kept, in the global states the level can read.
locks.save_and_continue("English", office.LEVEL)
plug("Xbox")
open("LeftTorch", LEFT)
assert(office.centres(LEFT) == "Moon1 Star0 Sea4", office.centres(LEFT))
assert(state(40034) == 2 and state(40035) == 6 and state(40036) == 16)
step("Down")
turn("Right", 2)
step("Down")
turn("Right", 2)
screenshot("torch_pad_lighting")
wait_for(function() return not shown(LEFT) end, 10)
assert(state(office.LEFT_LIT) == 1)
story.settle()

open("RightTorch", RIGHT)
turn("Left", 2)
step("Up")
turn("Left")
step("Up")
turn("South")
wait_for(function() return not shown(RIGHT) end, 10)
assert(story.caption("TorchesLit"):find("Both torches", 1, true))
story.settle()
screenshot("torches_pad_lit")
unplug()
story.walk_to(9.6)
assert(story.x() > 9, "the last gate is open")
