-- Brings up confirm boxes through the developers' console.
local confirm = {}

function confirm.settle()
    frames(2)
    wait_for(input_enabled)
end

--- Starts the game, unlocks the console and answers the consent notice.
function confirm.start()
    expect_error("创建资源失败:UI/")   -- TODO: drop this once the panels of the start-up have templates.
    key_down("F9")
    seconds(10.5)
    key_up("F9")
    click("FCM/FCM_YS/Agree")
    confirm.settle()
end

function confirm.open(panel)
    panel = panel or "ConfirmPanel"
    key("Backquote")
    frames(2)
    type_text("ui.show " .. panel)
    key("Return")
    confirm.settle()
    key("Backquote")
    confirm.settle()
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
