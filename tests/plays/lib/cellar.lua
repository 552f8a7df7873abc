-- The way through the cellars under the headland, the push-box game of chapter 102, seen from
-- above: by keyboard, or by the pad's stick and buttons.
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local cellar = {
    COVE = 1051, CELLAR = 60026,
    IN_CELLAR = 1101, PROGRESS = 9999101,
    FIRST_GATE_SAVE = 1053, SECOND_GATE_SAVE = 1054,
    HUD = "PushBoxMainPanel",
}

local STEPS = {up = {0, 1}, down = {0, -1}, left = {-1, 0}, right = {1, 0}}

--- The keyboard: WASD, E to operate, C to switch.
local KEYS = {name = "keys"}
local LETTERS = {up = "W", down = "S", left = "A", right = "D"}
function KEYS.hold(direction) key_down(LETTERS[direction]) end
function KEYS.release(direction) key_up(LETTERS[direction]) end
function KEYS.press() key("E") end
function KEYS.switch() key("C") end
function KEYS.advance() key("E") end
function KEYS.yes()
    key("Left")
    frames(3)
    assert(focused() == "ConfirmPanel/Yes", focused())
    key("Return")
end
function KEYS.pause() key("Escape") end
function KEYS.history() key("H") end
function KEYS.choose(path)
    menus.steer_to(path, "Down")
    key("Return")
end
cellar.KEYS = KEYS

--- The pad: the left stick, the south button to operate, the left shoulder to switch.
local PAD = {name = "pad"}
function PAD.hold(direction) stick(STEPS[direction][1], STEPS[direction][2]) end
function PAD.release() stick(0, 0) end
function PAD.press() pad("South") end
function PAD.switch() pad("LeftShoulder") end
function PAD.advance() pad("South") end
function PAD.yes()
    pad("Left")
    frames(3)
    assert(focused() == "ConfirmPanel/Yes", focused())
    pad("South")
end
function PAD.pause() pad("Start") end
function PAD.history() pad("RightStickPress") end
function PAD.choose(path)
    menus.steer_to(path, "Down", pad)
    pad("South")
end
cellar.PAD = PAD

--- A finger on a phone: the HUD's stick and hand, the switch under the portraits, taps on the talk.
local TOUCH = {name = "touch"}
function TOUCH.hold(direction)
    local sx, sy = screen_position("GamePanel/Touch/Stick")
    touch_down(sx, sy)
    touch_move(sx + STEPS[direction][1] * 80, sy + STEPS[direction][2] * 80)
end
function TOUCH.release() touch_up() end
function TOUCH.press() touch("GamePanel/Touch/Use") end
function TOUCH.switch() touch(cellar.HUD .. "/Roles/Switch") end
function TOUCH.advance() touch(talk.PANEL .. "/Stage/Box") end
function TOUCH.yes() touch("ConfirmPanel/Frame/Answers/Yes") end
function TOUCH.pause() touch("GamePanel/Touch/Pause") end
function TOUCH.choose(path) touch((path:gsub("^ExitPanel/", "ExitPanel/Frame/Buttons/"))) end
cellar.TOUCH = TOUCH

--- How the player plays.
cellar.way = KEYS

local function hold(direction) cellar.way.hold(direction) end
local function release(direction) cellar.way.release(direction) end
function cellar.press() cellar.way.press() end
function cellar.switch() cellar.way.switch() end

--- Of an object, or of the role that the player steers.
function cellar.where(what)
    local x, y = position(what or box_role())
    return x, y
end

--- Holds one direction until the role, or `watched`, has passed a line along that axis. A room's
--- first words stop the role on its way: they are heard out, and the role goes on.
function cellar.push(direction, goal, watched)
    local axis = (direction == "left" or direction == "right") and 1 or 2
    local sign = (direction == "right" or direction == "up") and 1 or -1
    local function arrived()
        local p = {cellar.where(watched)}
        return (goal - p[axis]) * sign <= 0.02
    end
    for _ = 1, 3 do
        hold(direction)
        wait_for(function() return arrived() or talk.open() end, 20)
        release(direction)
        frames(3)
        if arrived() then
            return
        end
        cellar.talk_through()
    end
    error("the role never passed " .. goal)
end

--- Along x, then along y, to a spot of the floor.
function cellar.go(x, y)
    local px, py = cellar.where()
    if math.abs(x - px) > 0.03 then cellar.push(x > px and "right" or "left", x) end
    if math.abs(y - py) > 0.03 then cellar.push(y > py and "up" or "down", y) end
end

--- Waits until the player has been in control of the cellars for a moment: no talk, gate or save
--- in the way.
function cellar.settle()
    local since = now()
    wait_for(function()
        local free = input_enabled() and player_enabled() and not shown("TransitionPanel")
            and not shown(talk.PANEL)
        since = free and since or now()
        return now() - since > 1.1
    end, 40)
end

--- Presses on through a talk, line by line, until the roles may walk again.
function cellar.talk_through()
    wait_for(function() return talk.open() and input_enabled() end, 15)
    while shown(talk.PANEL) do
        seconds(0.8)
        if input_enabled() then cellar.way.advance() end
        frames(2)
    end
    talk.over()
    seconds(0.3)
end

--- Presses through a talk if one opens within a moment, as a room's first words do.
function cellar.maybe_talk(within)
    local opened = pcall(wait_for, function() return talk.open() end, within or 1.5)
    if opened then cellar.talk_through() end
    return opened
end

--- From chapter select of a profile that has finished chapter 101, to the cove by its card: by the
--- keyboard, or by the pad if `press` is `pad`.
function cellar.from_chapter_select(press)
    press = press or key
    local by_pad = press == pad
    local confirm = by_pad and "South" or "Return"
    menus.start_button("Chapters", press)
    press(confirm)
    menus.wait_shown("ChapterPanel")
    menus.steer_to("ChapterPanel/UnderTheHeadland", by_pad and "Right" or "D", press)
    screenshot("chapter_select")
    press(confirm)
    wait_for(function() return shown("ChapterLoading/ChapterLoad_102") end, 20)
    seconds(2)
    screenshot("chapter_card")
    wait_for(function() return level() == cellar.COVE end, 30)
end

--- A new profile that has seen chapter 101 out, at the start menu.
function cellar.after_the_lighthouse()
    story.new_game()
    start.unlock_console()
    start.command("chapter.unlock 102")
    story.leave()
end

--- Edric's first words in the cove, and then down the hatch.
function cellar.down_the_hatch()
    cellar.talk_through()
    story.settle()
    screenshot("cove")
    story.operate("Hatch")
    cellar.enter()
end

--- Waits until the cellars are up and their first words, if any, are said.
function cellar.enter()
    wait_for(function() return shown(cellar.HUD) and input_enabled() end, 30)
    cellar.maybe_talk(2)
end

--- A push the wrong way, undone at the foot of the steps, which puts the statue back.
function cellar.put_the_statue_back()
    cellar.go(2.2, -3.45)
    cellar.push("right", 4.0, "Rooms/Statue")
    cellar.go(0.9, -1.0)
    seconds(0.4)
    screenshot("statue_back")
    cellar.press()
    seconds(0.5)
    assert(cellar.near("Rooms/Statue", 3.0, -3.8), "the statue stands where it began")
end

--- The stair foot: the statue right along the floor and up onto the slab, which raises the first
--- gate after its hold.
function cellar.first_room()
    cellar.put_the_statue_back()
    cellar.go(2.2, -3.45)
    cellar.push("right", 6.15, "Rooms/Statue")
    cellar.go(5.3, -4.4)
    cellar.go(6.2, -4.4)
    cellar.push("up", -1.6, "Rooms/Statue")
    screenshot("statue_on_slab")
    wait_for(function() return state(cellar.PROGRESS) == 1 end, 5)
    cellar.settle()
    assert(saves()[#saves()].save_point == cellar.FIRST_GATE_SAVE)
end

--- What was said so far, read back in the history and put away again.
function cellar.read_back()
    cellar.way.history()
    wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end, 5)
    seconds(0.5)
    assert(not active("DialogueRecordPanel/Frame/View/Window/Empty"), "the cellars' talk is kept")
    screenshot("history")
    cellar.way.history()
    wait_for(function() return not exists("DialogueRecordPanel") end, 5)
end

--- Through the first gate into the store, where Brask takes over at the barrel.
function cellar.into_the_store()
    cellar.go(5.6, -2.5)
    cellar.go(9.6, -2.5)
    cellar.maybe_talk()
    assert(active("PushBoxMainPanel/Roles/Switch"), "the switch is on offer in the store")
    screenshot("store")
end

--- Brask shifts the barrel, takes the key, and opens the second gate with it.
function cellar.second_room()
    cellar.switch()
    seconds(0.7)
    assert(box_role() == "Brask", "switched to Brask")
    cellar.go(14.2, -2.05)
    cellar.push("right", 15.75, "Rooms/Barrel")
    cellar.go(14.9, -2.05)
    cellar.go(14.9, -0.8)
    seconds(0.4)
    cellar.press()
    cellar.talk_through()
    screenshot("key_taken")
    cellar.go(14.9, -3.8)
    cellar.go(16.0, -3.8)
    seconds(0.4)
    cellar.press()
    wait_for(function() return state(cellar.PROGRESS) == 2 end, 10)
    cellar.settle()
    assert(saves()[#saves()].save_point == cellar.SECOND_GATE_SAVE)
end

--- Into the gallery, where the roles walk together again, and past the crab while it looks away.
function cellar.third_room()
    cellar.go(17.9, -3.8)
    cellar.maybe_talk()
    cellar.go(20.6, -3.8)
    screenshot("gallery")
    -- At the north end of its round it looks north, and then walks south slowly.
    wait_for(function()
        local _, y = cellar.where("Rooms/Crab")
        return y > -0.8
    end, 20)
    cellar.go(23.4, -3.8)
    seconds(1)
    assert(not shown("ConfirmPanel"), "the crab saw a role")
    cellar.go(25.6, -2.5)
    screenshot("stairs")
end

--- Up the steps at the gallery's end, past the oil found on the way, into the keeper's glasshouse.
function cellar.up_the_steps()
    seconds(0.4)
    cellar.press()
    cellar.talk_through()
    wait_for(function() return level() == 1052 end, 40)
    assert(not shown(cellar.HUD), "the cellars' HUD goes with them")
end

--- Walks out in front of the crab as it comes, and waits for the box that offers the rooms again.
function cellar.caught()
    cellar.go(20.6, -3.8)
    wait_for(function()
        local _, y = cellar.where("Rooms/Crab")
        return y > -1.2
    end, 20)
    cellar.go(21.8, -3.8)
    cellar.go(21.8, -2.0)
    wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 15)
    seconds(0.6)
    screenshot("caught")
end

--- Takes the box's offer: the scene game starts again, with its rooms as its progress left them.
function cellar.start_again()
    cellar.way.yes()
    wait_for(function() return shown("TransitionPanel") end, 5)
    cellar.enter()
end

--- By the pause menu's save and leave, to the start menu.
function cellar.save_and_leave()
    cellar.way.pause()
    menus.wait_shown("ExitPanel")
    screenshot("pause_menu")
    cellar.way.choose("ExitPanel/SaveAndQuit")
    story.back_at_start_menu()
end

--- Whether an object stands within a step of a spot.
function cellar.near(what, x, y)
    local px, py = cellar.where(what)
    return math.abs(px - x) < 0.35 and math.abs(py - y) < 0.35
end

local function continue_from_start_menu(restarted)
    if restarted ~= false then
        restart()
        story.start_menu()
    end
    assert(focused() == "StartPanel/Continue", focused())
    key("Return")
    cellar.enter()
end

--- Chapter 102 from its card in chapter select through the cellars to the steps up to the
--- glasshouse, with a restart and Continue after each save point, a save and leave from the pause
--- menu in the middle of the cellars, and a careless role caught by the crab. The menus outside
--- the game are worked by keyboard.
function cellar.play(way)
    cellar.way = way
    cellar.after_the_lighthouse()
    cellar.from_chapter_select()
    cellar.talk_through()
    story.settle()
    assert(saves()[#saves()].save_point == cellar.COVE and saves()[#saves()].chapter == 102)

    -- The chapter's save comes before the keeper's first words, so Continue hears them again.
    restart()
    story.start_menu()
    key("Return")
    wait_for(function() return level() == cellar.COVE end, 30)
    cellar.down_the_hatch()
    screenshot("cellar")
    cellar.first_room()
    if way.history then
        cellar.read_back()
    end

    continue_from_start_menu()
    assert(state(cellar.IN_CELLAR) == 1 and state(cellar.PROGRESS) == 1)
    screenshot("cellar_continued")
    cellar.into_the_store()
    cellar.second_room()

    continue_from_start_menu()
    assert(box_role() == "Velmor", "the roles come back in the order of the room's set-up")
    assert(cellar.near("Velmor", 17.8, -3.8), "in the gallery, past the gates")

    -- Left by the pause menu in the middle of the gallery, the cellars stand as they were.
    do
        cellar.go(19.5, -3.8)
        cellar.save_and_leave()
        continue_from_start_menu(false)
        assert(cellar.near("Velmor", 17.8, -3.8) and not active("Rooms/Gate2/Bars"))
        assert(not active("Rooms/Key/View"), "the key was taken")
    end

    -- A careless role is caught; the rooms start again as far as the cellars were saved.
    cellar.caught()
    cellar.start_again()
    assert(cellar.near("Velmor", 17.8, -3.8) and state(cellar.PROGRESS) == 2)
    cellar.third_room()
end

--- Pictures of the cove and of each room and panel of the cellars, at 1280 x 720 and 1920 x 1080:
--- desktops whose 80 % the game asks for.
function cellar.every_size()
    time_limit(600)
    for i, size in ipairs({{name = "720", desktop = {1600, 900}}, {name = "1080", desktop = {2400, 1350}}}) do
        if i > 1 then
            restart()
        end
        window(size.desktop[1], size.desktop[2])
        local function shot(name) screenshot(size.name .. "_" .. name) end
        begin(cellar.COVE)
        wait_for(function() return level() == cellar.COVE end, 30)
        wait_for(function() return talk.open() and input_enabled() end, 15)
        seconds(3)
        shot("keeper")
        cellar.talk_through()
        story.settle()
        shot("cove")
        story.operate("Hatch")
        wait_for(function() return shown(cellar.HUD) and input_enabled() end, 30)
        wait_for(function() return talk.open() and input_enabled() end, 15)
        seconds(3)
        shot("cellar_talk")
        cellar.talk_through()
        shot("stair_foot")
        cellar.first_room()
        shot("first_gate")
        cellar.into_the_store()
        shot("store")
        cellar.second_room()
        shot("second_gate")
        cellar.go(17.9, -3.8)
        cellar.maybe_talk()
        cellar.go(20.6, -3.8)
        shot("gallery")
        cellar.way.pause()
        menus.wait_shown("ExitPanel")
        shot("pause_menu")
        key("Escape")
        menus.wait_gone("ExitPanel")
        cellar.caught()
        shot("caught")
    end
end

return cellar
