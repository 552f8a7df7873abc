-- The steps that the plays of the puzzle room's locks share.
local chapter = require("lib.chapter")
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")

local locks = {
    PUZZLES = 1030,
    HALL = 1035,
    BOX = "ToolsBox",
    SAFE = "LionSafe",
    BOX_OPEN = 1046301,
    SAFE_OPEN = 1046302,
}

--- Waits until the lock's panel is open and takes keys (or taps), for as long as `limit` seconds.
function locks.ready(panel, limit)
    wait_for(function() return shown(panel) and input_enabled() end, limit or 10)
    seconds(0.8)
end

--- On a phone: walks to the place by taps and taps the HUD's use button.
function locks.use_by_touch(place)
    chapter.TOUCH.walk_to(place)
    seconds(0.6)
    chapter.TOUCH.press()
    frames(2)
end

--- On a phone: taps the panel's close button and waits until the player is back in the level.
function locks.close_by_touch(panel)
    touch(panel .. "/CloseButton(Clone)")
    locks.closed(panel)
end

--- Picks up a coin of the tools box, and puts its card away.
function locks.pick_up(coin, item)
    story.operate(coin)
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(0.5)
    key("E")
    wait_for(function() return not shown("ItemTipsPanel") end, 5)
    assert(items(item) == 1)
    story.settle()
end

--- The rays of the lion's mane that are lit ("o") or clash ("w"), as a row of eight.
function locks.mane()
    local shown = ""
    for i = 1, 8 do
        local ray = locks.SAFE .. "/Safe/Door/Mane/Line" .. i
        shown = shown .. (alpha(ray .. "/Wrong") > 0.5 and "w" or alpha(ray .. "/Lit") > 0.5 and "o" or ".")
    end
    return shown
end

--- From a new game to the puzzle room: into the Workshop's chapter first, then up to the room.
function locks.to_the_room()
    story.new_game()
    start.unlock_console()
    start.command("teleport_1 1030 Door")
    wait_for(function() return level() == story.HALL end, 30)
    story.settle()
    start.command("teleport_1 1030 Door")
    wait_for(function() return level() == locks.PUZZLES end, 30)
    story.settle()
end

--- Waits until the lock's panel has gone and the player is back in the level.
function locks.closed(panel)
    wait_for(function() return not shown(panel) and input_enabled() end, 10)
    story.settle()
end

--- Closes the lock's panel by its key.
function locks.close(panel)
    key("Escape")
    locks.closed(panel)
end

--- On through the puzzle room's far door into the lock hall, whose doorways lead to the wings.
function locks.to_the_hall()
    locks.to_the_room()
    story.go_through("LocksDoor", locks.HALL)
    story.settle()
end

--- Saves and leaves by the tab menu, and continues in a new run in `language`, back in `room` (the
--- puzzle room unless another is given).
function locks.save_and_continue(language, room)
    key("Tab")
    menus.wait_shown("TabPanel")
    click("TabPanel/Frame/Buttons/Leave")
    wait_for(function() return shown("ConfirmPanel") end, 5)
    seconds(0.6)
    click("ConfirmPanel/Frame/Answers/Yes")
    wait_for(function() return shown("StartPanel") end, 30)
    restart()
    system_language(language)
    story.start_menu()
    key("Return")
    story.settle()
    assert(level() == (room or locks.PUZZLES), "continued in level " .. level())
end

--- The same on a phone, by taps: the satchel on the HUD opens the tab menu.
function locks.save_and_continue_by_touch(room)
    touch("GamePanel/Touch/Option")
    menus.wait_shown("TabPanel")
    touch("TabPanel/Frame/Buttons/Leave")
    wait_for(function() return shown("ConfirmPanel") end, 5)
    seconds(0.6)
    touch("ConfirmPanel/Frame/Answers/Yes")
    wait_for(function() return shown("StartPanel") end, 30)
    restart()
    story.start_menu()
    touch("StartPanel/Menu/Continue")
    wait_for(function() return level() == room end, 30)
    story.settle()
end

return locks
