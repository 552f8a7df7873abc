-- The way from the launch to the start menu, and to the developers' console.
local start = {}

--- Waits for the panel that follows the splash, and agrees if that is the consent notice.
function start.past_consent()
    wait_for(function() return shown("SoundPanel") end)
    wait_for(function() return not exists("SoundPanel") end)
    frames(3)
    if shown("FCM/FCM_YS") then
        key("Return")
        frames(3)
    end
    wait_for(input_enabled)
end

function start.unlock_console()
    key_down("F9")
    seconds(10.5)
    key_up("F9")
end

--- Opens the console, runs a line, and closes it.
function start.command(line)
    key("Backquote")
    frames(2)
    type_text(line)
    key("Return")
    frames(2)
    wait_for(input_enabled)
    key("Backquote")
    frames(2)
end

return start
