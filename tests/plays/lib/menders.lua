-- The steps that the plays of the menders' wing share: its ids, and its three locks by the mouse.
local locks = require("lib.locks")
local story = require("lib.story")

local menders = {
    WING = 1038,
    BOX = "RepairmanBox", CRUTCH = "LionCrutch", DRIVER = "AnimalScrewdriver",
    BOX_OPEN = 1073401, CRUTCH_OPEN = 1073402, DRIVER_OPEN = 1073403,
    GEMS = 50003,
    GEM = 1073601, CAT = 1073603, HARE = 1073604,
}

function menders.close_by_button(panel)
    click(panel .. "/CloseButton(Clone)")
    wait_for(function() return not shown(panel) and input_enabled() end, 10)
    story.settle()
end

--- The state of a gear of the repairman's box: "p2" while it turns to 2, "p2_def" at rest there.
function menders.gear(n)
    return animation(menders.BOX .. "/Box/Gears/G" .. n)
end

function menders.pull(lever, times)
    for _ = 1, times or 1 do
        click(menders.BOX .. "/Box/Gears/" .. lever)
        seconds(0.8)
    end
end

--- Lifts one piece of a row and drops it on another, and waits for the two to change places.
local function exchange(row, a, b, settle)
    click(row .. a)
    seconds(0.6)
    click(row .. b)
    seconds(settle)
end

--- Two gems of the lion's crutch, by number.
function menders.swap(a, b)
    exchange(menders.CRUTCH .. "/Crutch/Row/G", a, b, 1.8)
end

--- Two figures of the screwdriver, by animal.
function menders.trade(a, b)
    exchange(menders.DRIVER .. "/Case/Row/", a, b, 1.4)
end

--- The figures of the shelf in the level, left to right, the hidden ones left out.
function menders.shelf()
    local shown = {}
    for _, name in ipairs({"Fish", "Gull", "Cat", "Hare", "Owl"}) do
        if active("Shelf/" .. name) then
            shown[#shown + 1] = {x = position("Shelf/" .. name), name = name}
        end
    end
    table.sort(shown, function(a, b) return a.x < b.x end)
    local names = {}
    for _, figure in ipairs(shown) do
        names[#names + 1] = figure.name
    end
    return table.concat(names, " ")
end

--- Picks up a thing that the wing's locks want, and puts its card away.
menders.pick_up = locks.pick_up

return menders
