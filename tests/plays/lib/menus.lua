-- The steps that the plays of the menus share.
local menus = {}

--- Waits until the panel is shown and takes keys.
function menus.wait_shown(panel)
    wait_for(function() return shown(panel) and input_enabled() end)
    seconds(0.3)
end

function menus.wait_gone(panel)
    wait_for(function() return not exists(panel) and input_enabled() end)
end

--- Whether the innermost focus is that object or lies below it.
function menus.is_at(path)
    local at = focused()
    return at == path or at:sub(1, #path + 1) == path .. "/"
end

--- Presses `step` until the focus is at `path`.
function menus.steer_to(path, step, press)
    press = press or key
    for _ = 1, 12 do
        if menus.is_at(path) then return end
        press(step)
        frames(3)
    end
    error("the focus is at " .. focused() .. ", not " .. path)
end

local START_ROW = {Load = true, Chapters = true, Archives = true, Options = true}

--- From anywhere on the start menu to one of its buttons, by the keyboard or `press`.
function menus.start_button(name, press)
    press = press or key
    local path = "StartPanel/" .. name
    local function in_row()
        for button in pairs(START_ROW) do
            if menus.is_at("StartPanel/" .. button) then return true end
        end
        return false
    end
    for _ = 1, 6 do
        if menus.is_at(path) or (START_ROW[name] and in_row()) then break end
        press(START_ROW[name] and "Down" or "Up")
        frames(3)
    end
    for _, step in ipairs({"Left", "Left", "Left", "Right", "Right", "Right"}) do
        if menus.is_at(path) then break end
        press(step)
        frames(3)
    end
    assert(menus.is_at(path), focused())
end

--- Moves the focus along the tab menu's row of buttons to one of them.
function menus.tab_button(name)
    for _ = 1, 6 do
        if focused():sub(-#name - 1) == "/" .. name then return end
        key("D")
        frames(4)
    end
    error("the focus is on " .. focused())
end

return menus
