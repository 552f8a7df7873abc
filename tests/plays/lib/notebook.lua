-- The steps that the plays of the puzzle room's notebook share.
local talk = require("lib.talk")

local notebook = {
    LOFT = 1024,
    PUZZLES = 1030,
    BOOK = "NotebookPuzzle",
}
notebook.PAGES = notebook.BOOK .. "/Book/Pages"

--- Waits until the notebook is open and takes keys, with no talk over it.
function notebook.ready()
    wait_for(function()
        return shown(notebook.BOOK) and input_enabled() and not shown(talk.PANEL)
    end, 10)
    seconds(0.3)
end

--- The page in view: the one at its place, the others wait far off to the right.
function notebook.page()
    for _, name in ipairs({"Lamp", "Tides", "Ring"}) do
        if screen_position(notebook.PAGES .. "/" .. name) < 4000 then
            return name
        end
    end
end

--- Whether the glyph of a key button that the notebook makes for itself (such as
--- "PreviousButton(Clone)") shows on the screen: a spot of its plate, off its letter, against the
--- screen just left of it, where the same backdrop lies.
function notebook.key_seen(button)
    local x, y = screen_position(notebook.BOOK .. "/" .. button .. "/Glyph")
    local _, height = screen_size()
    local plate = 52 * height / 1080
    local spot = pixel(x, y + 0.3 * plate)
    local beside = pixel(x - 1.5 * plate, y + 0.3 * plate)
    for _, channel in ipairs({"r", "g", "b"}) do
        if math.abs(spot[channel] - beside[channel]) > 6 then
            return true
        end
    end
    return false
end

return notebook
