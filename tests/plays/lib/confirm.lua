-- Brings up confirm boxes through the developers' console.
local start = require("lib.start")

local confirm = {}

function confirm.settle()
    frames(2)
    wait_for(input_enabled)
end

function confirm.start()
    start.past_consent()
    start.unlock_console()
end

function confirm.open(panel)
    panel = panel or "ConfirmPanel"
    start.command("ui.show " .. panel)
    assert(shown(panel) and not shown("ConsolePanel"))
    assert(focused() == panel .. "/No", "the box opens on the harmless answer")
end

--- Checks that `answer` closes the box, by a button or else by the close key.
function confirm.closes(by_button, answer)
    local clicks = play_count("event:/UI/Click")
    answer()
    confirm.settle()
    assert(not active("ConfirmPanel"))
    assert(play_count("event:/UI/Click") - clicks == (by_button and 1 or 0))
end

return confirm
