-- Steps of talking with the townsfolk of the inn.
local story = require("lib.story")

local talk = {
    PANEL = "DialogueSkins/DialoguePanel",
    HEDDA_X = 4.3, OLL_X = 2.55,
    CELLAR_OPEN = 1030002,
}

--- The line on the strip, without its tags.
function talk.line()
    return text(talk.PANEL .. "/Stage/Box/Line/Line(Clone)")
end

function talk.name(slot)
    return text(talk.PANEL .. "/Stage/" .. slot .. "/" .. slot .. "Name")
end

function talk.open()
    return shown(talk.PANEL) and active(talk.PANEL .. "/Stage/Box/Line/Line(Clone)")
end

function talk.choosing()
    return active(talk.PANEL .. "/Choices")
end

--- Waits for a line that holds `words`, and then long enough for the longest line to be typed.
function talk.read(words)
    talk.wait_line(words)
    seconds(5)
end

--- Waits for a line that holds `words`.
function talk.wait_line(words, limit)
    wait_for(function()
        return talk.open() and input_enabled() and talk.line():find(words, 1, true) ~= nil
    end, limit or 10)
    seconds(0.2)
end

--- The answers on offer, top to bottom.
function talk.answers()
    local answers = {}
    for i = 1, 8 do
        local path = talk.PANEL .. "/Choices/Answer" .. i
        if exists(path) and active(path) then
            answers[#answers + 1] = text(path)
        end
    end
    return answers
end

function talk.answer(i)
    return talk.PANEL .. "/Choices/Answer" .. i
end

--- The number of the answer that has the focus, or nil.
function talk.focused_answer()
    return tonumber(focused():match("^" .. talk.PANEL .. "/Answer(%d+)$"))
end

talk.HISTORY = "DialogueRecordPanel"

function talk.history_open()
    wait_for(function() return shown(talk.HISTORY) and input_enabled() end)
    seconds(0.5)
end

function talk.history_closed()
    wait_for(function() return not exists(talk.HISTORY) and input_enabled() end)
end

--- The oldest line of the history, without its tags.
function talk.history_first()
    return text(talk.HISTORY .. "/Frame/View/Window/Lines/Line(Clone)")
end

--- Walks up to someone and speaks to them.
function talk.speak_to(x)
    story.walk_to(x)
    seconds(0.6)
    key("E")
    -- Keys count once the panel has risen in.
    wait_for(function() return talk.open() and input_enabled() end, 10)
end

--- Waits until the talk is over and the player may walk again.
function talk.over()
    wait_for(function() return not shown(talk.PANEL) and input_enabled() and player_enabled() end, 10)
end

return talk
