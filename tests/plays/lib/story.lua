-- The campaign's ids, and the steps of playing it by keyboard.
local menus = require("lib.menus")
local start = require("lib.start")

local story = {
    BRASK = 1, VELMOR = 101,
    QUAY = 1011, INN = 1012, BREAKWATER = 1013, HALL = 1021,
    BRASK_JOINED = 1001, WINCH_WORKED = 1002, DOOR_TRIED = 1003, WINCH_FREE = 1010,
    MATCHES = 1,
    WINCH_LOCK = "WinchLock",
    -- The rolls of each column of the winch's lock that bring the inn board's four tiles into its
    -- middle row: a moon on teal, a star on plum, the sea on blue and a herring on wood.
    WINCH_ROLLS = {1, 0, 4, 3},
}

function story.near(a, b, tolerance)
    return math.abs(a - b) <= (tolerance or 0.02)
end

--- Of an entity or an object; of the focused role if none is given.
function story.x(what)
    return (position(what or focus_role()))
end

local function in_control()
    return level() ~= 0 and input_enabled() and player_enabled() and not shown("TransitionPanel")
end

--- Waits until the player has been in control for long enough to be offered a prompt.
function story.settle()
    local since = now()
    wait_for(function()
        since = in_control() and since or now()
        return now() - since > 1.1
    end, 40)
end

--- Holds a direction until the role is at an x, or at an object.
function story.walk_to(place)
    local goal = type(place) == "number" and place or story.x(place)
    local sign = goal > story.x() and 1 or -1
    local direction = sign > 0 and "D" or "A"
    key_down(direction)
    wait_for(function() return (goal - story.x()) * sign <= 0.02 end, 30)
    key_up(direction)
    frames(3)
end

--- Holds a direction for a while, and gives the distance covered.
--- Leans the pad's stick until the role is at an x, or at an object.
function story.stick_to(place)
    local goal = type(place) == "number" and place or story.x(place)
    local sign = goal > story.x() and 1 or -1
    stick(sign, 0)
    wait_for(function() return (goal - story.x()) * sign <= 0.02 end, 30)
    stick(0, 0)
    frames(3)
end

--- Steers there by the pad and operates it with the pad's confirm button.
function story.pad_operate(place)
    story.stick_to(place)
    seconds(0.6)
    pad("South")
    frames(2)
end

function story.hold(direction, duration)
    local from = story.x()
    key_down(direction)
    seconds(duration)
    key_up(direction)
    frames(3)
    return story.x() - from
end

--- Walks up to a thing and presses the key.
function story.operate(place)
    story.walk_to(place)
    seconds(0.6)
    key("E")
    frames(2)
end

function story.use(place)
    story.operate(place)
    story.settle()
end

function story.go_through(door, target)
    story.use(door)
    assert(level() == target, door .. " led to level " .. level())
end

function story.switch_to(role)
    key("C")
    story.settle()
    assert(focus_role() == role)
end

--- Waits for a caption, and gives its text.
function story.caption(line)
    local card = "Lines/" .. line .. "/Card"
    wait_for(function() return active(card) end, 15)
    seconds(0.4)
    return text(card)
end

function story.start_menu()
    start.past_consent()
    wait_for(function() return shown("StartPanel") and input_enabled() end)
    seconds(2)
    if active("StartPanel/AnyKey") then
        key("Space")
    end
    wait_for(function() return focused() ~= "" and input_enabled() end)
    seconds(1.5)
end

--- From the start menu of a new profile to the chapter's card.
function story.choose_new_game()
    assert(focused() == "StartPanel/NewGame", focused())
    key("Return")
    wait_for(function() return shown("NoviceGuide") and input_enabled() end)
    key("Right")
    seconds(0.5)
    key("E")
    wait_for(function() return shown("ChapterLoading/ChapterLoad_101") end)
end

function story.new_game()
    story.start_menu()
    story.choose_new_game()
    story.settle()
end

--- Saves and leaves for the start menu by the tab menu's last button.
function story.leave()
    key("Tab")
    menus.wait_shown("TabPanel")
    click("TabPanel/Frame/Buttons/Leave")
    wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 5)
    seconds(0.6)
    click("ConfirmPanel/Frame/Answers/Yes")
    story.back_at_start_menu()
end

--- Waits for the start menu that a leaving brings up, and for its focus.
function story.back_at_start_menu()
    wait_for(function() return shown("StartPanel") and input_enabled() end, 30)
    seconds(2)
    if active("StartPanel/AnyKey") then
        key("Space")
    end
    wait_for(function() return focused() ~= "" and input_enabled() end)
    seconds(1.5)
end

--- From the start menu into the Workshop's hall, by chapter select, which alone leads there. The
--- menu offers chapter select once the profile has begun the story.
function story.to_workshop()
    menus.start_button("Chapters")
    key("Return")
    wait_for(function() return shown("ChapterPanel") and input_enabled() end)
    seconds(0.3)
    key("X")
    frames(3)
    key("Down")
    frames(3)
    assert(focused() == "ChapterPanel/WorkshopHall", focused())
    key("Return")
    wait_for(function() return level() == story.HALL end, 30)
    story.settle()
end

--- A first start: a new game, and then the Workshop, by the start menu of the next run.
function story.begin_in_workshop()
    story.new_game()
    restart()
    story.start_menu()
    story.to_workshop()
end

--- The ids of a picture box's tiles in its middle row, left to right, as "4 9 2 7".
function story.middle_row(panel)
    local tiles, rows = {}, {}
    for id = 0, 19 do
        local x, y = screen_position(panel .. "/Box/Grid/" .. id)
        y = math.floor(y + 0.5)
        tiles[#tiles + 1] = {id = id, x = x, y = y}
        rows[y] = true
    end
    local ys = {}
    for y in pairs(rows) do ys[#ys + 1] = y end
    table.sort(ys)
    assert(#ys == 5, "the tiles stand in five rows, not " .. #ys)
    local middle = {}
    for _, tile in ipairs(tiles) do
        if tile.y == ys[3] then middle[#middle + 1] = tile end
    end
    table.sort(middle, function(a, b) return a.x < b.x end)
    local ids = {}
    for _, tile in ipairs(middle) do ids[#ids + 1] = tostring(tile.id) end
    return table.concat(ids, " ")
end

--- In the inn: opens the winch's lock by the keys, from the left column to the right.
function story.free_winch()
    story.operate("LockBox")
    wait_for(function() return shown(story.WINCH_LOCK) and input_enabled() end, 15)
    seconds(0.8)
    for column, times in ipairs(story.WINCH_ROLLS) do
        for _ = 1, times do
            key("E")
            seconds(0.7)
        end
        if column < #story.WINCH_ROLLS then
            key("D")
            seconds(0.3)
        end
    end
    wait_for(function() return not shown(story.WINCH_LOCK) end, 10)
    story.settle()
    assert(state(story.WINCH_FREE) == 1, "the winch's lock stays shut")
end

function story.take_matches()
    story.operate("Matches")
    wait_for(function() return shown("ItemTipsPanel") and input_enabled() end)
    seconds(1)
    screenshot("matches")
    key("E")
    story.settle()
end

--- From the quay.
function story.fetch_brask()
    story.go_through("InnDoor", story.INN)
    story.use(story.x(story.BRASK) - 0.4)
end

--- On the breakwater: opens the keeper's sketches, leafs through them by keyboard and closes them.
function story.leaf_through_sketches()
    story.operate("Sketchbook")
    wait_for(function() return active("SketchTitle/Card/Start") and input_enabled() end)
    key("E")
    wait_for(function() return not active("SketchTitle/Card/Start") and input_enabled() end, 5)
    key("Space")
    seconds(1)
    wait_for(input_enabled)
    key("Space")
    wait_for(function() return active("SketchClose") and input_enabled() end, 5)
    seconds(0.5)
    key("E")
end

return story
