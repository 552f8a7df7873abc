-- The steps that the plays of the harbour office share: its three locks off the lock hall.
local locks = require("lib.locks")
local story = require("lib.story")

local office = {
    LEVEL = 1039,
    BOX = "MagicBox",
    PHONE = "Phone",
    LEFT = "TorchLeft",
    RIGHT = "TorchRight",
    BOX_OPEN = 1074401,
    BOLT_DRAWN = 1074402,
    LEFT_LIT = 1074403,
    RIGHT_LIT = 1074404,
    NIGHT_LINE = 40008,
    TALK = "DialogueSkins/DialoguePanel",
}

--- From a new game through the lock hall's office door.
function office.enter()
    locks.to_the_hall()
    story.go_through("OfficeDoor", office.LEVEL)
end

--- The ids of the picture box's tiles in its middle row, left to right, as "4 9 2 7".
function office.middle_row()
    return story.middle_row(office.BOX)
end

--- The sign at the centre of a row of a torch, the one that its frame shows.
function office.centre(torch, row)
    local middle = screen_position(torch .. "/Holder/Window")
    local best, best_d
    for s = 0, 4 do
        local path = torch .. "/Holder/Window/Row" .. row .. "/S" .. s
        local d = math.abs(screen_position(path) - middle)
        if not best_d or d < best_d then best, best_d = path, d end
    end
    return best
end

--- The signs at the centres of a torch's rows, as "Moon0 Star0 Sea0".
function office.centres(torch)
    local shown = {}
    for row = 1, 3 do shown[#shown + 1] = sprite(office.centre(torch, row)) end
    return table.concat(shown, " ")
end

--- Waits out a talk that a call starts, and lets it go by the given key.
function office.hear(words, next_key)
    wait_for(function() return shown(office.TALK) and input_enabled() end, 15)
    seconds(2.5)
    screenshot("call")
    next_key()
    wait_for(function() return not shown(office.TALK) end, 10)
    seconds(0.5)
end

--- Rolls the picture box by one of its arrows, with `press` (`click` or `touch`).
function office.roll(press, arrow, times)
    for _ = 1, times or 1 do
        press(office.BOX .. "/Box/" .. arrow)
        seconds(0.7)
    end
end

--- Dials a number on the telephone's pad, with `press` (`click` or `touch`).
function office.dial(press, number)
    for digit in number:gmatch(".") do
        press(office.PHONE .. "/Body/Pad/" .. digit)
        seconds(1.7)
    end
end

return office
