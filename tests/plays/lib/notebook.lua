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

return notebook
