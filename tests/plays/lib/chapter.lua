-- The first chapter's route from the first start to the credits, in steps that the plays of the
-- chapter share. Each step takes the way of playing it: `chapter.KEYS`, `chapter.MOUSE` (the
-- keyboard, with the mouse for walking to things, the safe, the answers and the last button),
-- `chapter.PAD` or `chapter.TOUCH` (a finger on a phone).
local story = require("lib.story")
local talk = require("lib.talk")
local x, near, BRASK, VELMOR = story.x, story.near, story.BRASK, story.VELMOR

local chapter = {
    LIGHTHOUSE = 1014, LAMP_ROOM = 1015,
    SAFE_OPEN = 1004, DOOR_UNLOCKED = 1005, GRATE_UP = 1006, LAMP_LIT = 1007,
    SPARE_KEY = 9,
    SAFE = "LighthouseSafe",
    SLUICE = "SluiceGate", SLUICE_DOWN = 1072001,
    -- The sluice's four settings, as the keeper chalked them: a position for each lever.
    SLUICE_SETTINGS = {{1, 2, 3}, {3, 1, 2}, {2, 2, 1}, {3, 3, 1}},
    -- The things off the path, one in each room, by the names of their entries in the archives.
    FOUND = {
        Bottle = {"A Bottle from the Sea", "漂流瓶"}, Hook = {"Oll’s Lucky Hook", "奥尔的鱼钩"},
        Feather = {"A Gull’s Feather", "海鸥的羽毛"}, Spyglass = {"The Old Spyglass", "旧望远镜"},
        Log = {"The Lamp-Room Log", "灯室的日志"},
    },
}

-- The keyboard.
local KEYS = {name = "keys"}
function KEYS.walk_to(place) story.walk_to(place) end
function KEYS.press() key("E") end
function KEYS.switch() key("C") end
function KEYS.tap() key("Space") end
function KEYS.next_item() key("D") end
function KEYS.next_answer() key("S") end
function KEYS.next_button() key("D") end
function KEYS.previous_button() key("A") end
function KEYS.click(_) KEYS.press() end
function KEYS.close_card() KEYS.press() end
function KEYS.advance() KEYS.press() end
function KEYS.lantern() key("F") end
function KEYS.lever_on() key("S") end
chapter.KEYS = KEYS

-- The keyboard, and the mouse where a player reaches for it: walking to a thing by holding the
-- button beside it, and clicking the safe's buttons, the answers and the thanks' button.
local MOUSE = setmetatable({name = "mouse"}, {__index = KEYS})
function MOUSE.walk_to(place)
    local width, height = screen_size()
    local sx = type(place) == "string" and screen_position(place)
    if sx and sx > 80 and sx < width - 80 then
        -- Held beside the thing, the button walks the player up to it; the keys finish the walk
        -- where the walk stops short.
        local sign = x(place) > x() and 1 or -1
        mouse_move(sx + sign * 30, height * 0.45)
        mouse_down()
        pcall(wait_for, function() return (x(place) - x()) * sign <= 0.02 end, 4)
        mouse_up()
        frames(3)
    end
    story.walk_to(place)
end
function MOUSE.click(path) click(path) end
chapter.MOUSE = MOUSE

-- A pad.
local PAD = {name = "pad"}
function PAD.walk_to(place) story.stick_to(place) end
function PAD.press() pad("South") end
function PAD.switch() pad("LeftShoulder") end
function PAD.tap() pad("West") end
function PAD.next_item() pad("Right") end
function PAD.next_answer()
    stick(0, -1)
    frames(4)
    stick(0, 0)
end
function PAD.next_button() pad("Right") end
function PAD.previous_button() pad("Left") end
function PAD.click(_) PAD.press() end
function PAD.close_card() PAD.press() end
function PAD.advance() PAD.press() end
function PAD.lantern() pad("North") end
function PAD.lever_on() pad("Down") end
chapter.PAD = PAD

-- A finger on a phone: the HUD's stick and hand, the roles' portraits, and taps on the panels.
local TOUCH = {name = "touch"}
function TOUCH.walk_to(place)
    local goal = type(place) == "number" and place or x(place)
    local sign = goal > x() and 1 or -1
    local function arrived() return (goal - x()) * sign <= 0.02 end
    -- A scene on the way puts the stick away; the finger then tries again.
    for _ = 1, 5 do
        local sx, sy = screen_position("GamePanel/Touch/Stick")
        touch_down(sx, sy)
        touch_move(sx + sign * 80, sy)
        wait_for(function() return arrived() or not input_enabled() end, 30)
        touch_up()
        frames(3)
        if arrived() then
            return
        end
        story.settle()
    end
    error("the stick never brought the player to " .. goal)
end
function TOUCH.press() touch("GamePanel/Touch/Use") end
function TOUCH.switch() touch("GamePanel/Roles") end
function TOUCH.tap() touch("QTEPanel/Plate/Info") end
function TOUCH.click(path) touch(path) end
function TOUCH.close_card() touch("ItemTipsPanel/Frame/Footer/Close") end
function TOUCH.advance() touch(talk.PANEL .. "/Stage/Box") end
function TOUCH.lantern() touch("GamePanel/Touch/Lantern") end
chapter.TOUCH = TOUCH

--- Walks up to a thing and presses the confirm button.
function chapter.operate(way, place)
    way.walk_to(place)
    seconds(0.6)
    way.press()
    frames(2)
end

function chapter.use(way, place)
    chapter.operate(way, place)
    story.settle()
end

function chapter.go_through(way, door, target)
    chapter.use(way, door)
    assert(level() == target, door .. " led to level " .. level())
end

function chapter.switch_to(way, role)
    way.switch()
    story.settle()
    assert(focus_role() == role)
end

--- From the first start to the quay: the consent, the start menu and a new game.
function chapter.new_game(way)
    if way == TOUCH then
        wait_for(function() return shown("FCM/FCM_YS") and input_enabled() end, 20)
        touch("FCM/FCM_YS/Agree")
        wait_for(function() return shown("StartPanel") and input_enabled() end)
        seconds(2)
        if active("StartPanel/AnyKey") then
            touch("StartPanel/AnyKey")
        end
        seconds(1.5)
        touch("StartPanel/NewGame")
        wait_for(function() return shown("NoviceGuide") and input_enabled() end)
        touch("NoviceGuide/Frame/Footer/Next")
        seconds(0.5)
        touch("NoviceGuide/Frame/Footer/Play")
        wait_for(function() return shown("ChapterLoading/ChapterLoad_101") end)
        story.settle()
        return
    end
    story.start_menu()
    if way ~= PAD then
        story.choose_new_game()
    else
        plug("PS")
        seconds(0.5)
        assert(focused() == "StartPanel/NewGame", focused())
        pad("South")
        wait_for(function() return shown("NoviceGuide") and input_enabled() end)
        pad("Right")
        seconds(0.5)
        pad("South")
        wait_for(function() return shown("ChapterLoading/ChapterLoad_101") end)
    end
    story.settle()
end

local function y(role)
    local _, height = position(role or focus_role())
    return height
end
chapter.y = y

--- Waits for a caption, looks at it, and waits until the player is in control again.
function chapter.see(line, picture)
    story.caption(line)
    if picture then
        screenshot(picture)
    end
    story.settle()
end

--- Picks up something that lies off the path, and waits for its caption.
function chapter.find(way, thing)
    chapter.operate(way, thing)
    story.caption(thing)
    local name = chapter.FOUND[thing][language() == 1 and 2 or 1]
    wait_for(function() return shown("ArchivesTips") and text("ArchivesTips/Plate/Name") == name end, 10)
    seconds(0.6)
    screenshot("found_" .. thing:lower())
    story.settle()
end

--- Chooses an item in the items panel that a use has opened, by its title.
function chapter.choose_item(way, title, picture)
    wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
    seconds(0.6)
    if way == TOUCH then
        -- The slots stand in a row of five about the row's middle; a tap uses the one tapped.
        -- The matches come first, then the spare key.
        local place = title == chapter.says("Spare Key", "备用钥匙") and 2 or 1
        local first_x, first_y = screen_position("ItemTabPanel/Slot(Clone)")
        local middle_x = screen_position("ItemTabPanel/Frame/Slots")
        screenshot(picture)
        touch(first_x + (place - 1) * (middle_x - first_x) / 2, first_y)
    else
        for _ = 1, 8 do
            if text("ItemTabPanel/Frame/About/Title") == title then
                break
            end
            way.next_item()
            frames(4)
        end
        assert(text("ItemTabPanel/Frame/About/Title") == title, text("ItemTabPanel/Frame/About/Title"))
        screenshot(picture)
        way.press()
    end
    wait_for(function() return not shown("ItemTabPanel") end, 5)
end

--- The quay: the matches, and the bottle by the chandler's.
function chapter.quay(way)
    chapter.operate(way, "Matches")
    wait_for(function() return shown("ItemTipsPanel") and input_enabled() end)
    seconds(1)
    screenshot("matches")
    way.close_card()
    story.settle()
    assert(items(story.MATCHES) == 1)
    chapter.find(way, "Bottle")
end

--- The inn: the hook by the door, and Brask by the fire.
function chapter.inn(way)
    chapter.go_through(way, "InnDoor", story.INN)
    chapter.find(way, "Hook")
    chapter.use(way, x(BRASK) - 0.4)
    assert(state(story.BRASK_JOINED) == 1)
end

--- Makes that role the one led, if it is not.
function chapter.lead(way, role)
    if focus_role() ~= role then
        chapter.switch_to(way, role)
    end
end

--- Rolls a column of the winch's lock down, by its arrow.
local function roll(way, column, times)
    local arrow = story.WINCH_LOCK .. "/Box/V" .. column
    if way ~= MOUSE and way ~= TOUCH then
        for _ = 1, 4 do
            local at = tonumber(focused():match("/V(%d)$"))
            assert(at, "no column arrow of the winch's lock is focused: " .. focused())
            if at == column then break end
            if at < column then way.next_button() else way.previous_button() end
            frames(4)
        end
    end
    for _ = 1, times do
        if way == MOUSE or way == TOUCH then way.click(arrow) else way.press() end
        seconds(0.7)
    end
end

local function close_winch_lock(way)
    if way == MOUSE or way == TOUCH then
        way.click(story.WINCH_LOCK .. "/CloseButton(Clone)")
    elseif way == PAD then
        pad("East")
    else
        key("Escape")
    end
    wait_for(function() return not shown(story.WINCH_LOCK) and input_enabled() end, 10)
    story.settle()
end

local function winch_lock_ready()
    wait_for(function() return shown(story.WINCH_LOCK) and input_enabled() end, 15)
    seconds(0.8)
end

--- Hedda's lock on the winch, read off the inn's board over it: by the mouse, first a wrong
--- tile, the lock put down and shown again as it was left.
function chapter.winch_lock(way)
    chapter.operate(way, "LockBox")
    story.caption("Board")
    screenshot("winch_board")
    winch_lock_ready()
    screenshot("winch_lock")
    assert(story.middle_row(story.WINCH_LOCK) == "8 9 10 11", story.middle_row(story.WINCH_LOCK))
    local rolls = story.WINCH_ROLLS
    if way == MOUSE then
        -- A sun on teal is not the board's moon.
        roll(way, 1, 2)
        assert(story.middle_row(story.WINCH_LOCK) == "0 9 10 11", story.middle_row(story.WINCH_LOCK))
        assert(state(story.WINCH_FREE) == 0, "the lock opens on a wrong tile")
        close_winch_lock(way)
        -- By the key: a click beside the box would open it before the key is pressed.
        chapter.operate(KEYS, "LockBox")
        winch_lock_ready()
        assert(story.middle_row(story.WINCH_LOCK) == "0 9 10 11", "the lock is shown again as it was left")
        -- Round the column again to the moon.
        rolls = {4, 0, 4, 3}
    end
    for column, times in ipairs(rolls) do
        roll(way, column, times)
        if column == 3 then
            screenshot("winch_lock_almost")
        end
    end
    wait_for(function() return not shown(story.WINCH_LOCK) end, 10)
    story.caption("Unlocked")
    story.settle()
    assert(state(story.WINCH_FREE) == 1, "the winch's lock stays shut")
    assert(not active("LockBox/View"), "the lock still hangs on the winch")
end

--- Brask's lever, which only he can move, once the winch's lock is open.
function chapter.lever(way)
    if state(story.WINCH_FREE) == 0 then
        chapter.winch_lock(way)
    end
    chapter.lead(way, BRASK)
    chapter.operate(way, x("Lever") - 0.2)
    story.settle()
    assert(state(story.WINCH_WORKED) == 1)
    screenshot("inn")
end

-- The safe's buttons from left to right.
local SAFE_ROW = {"C", "F", "A", "D", "B", "E"}

--- Moves the focus along the safe's row to a button.
local function steer_to(way, path)
    local function place(of)
        for i, name in ipairs(SAFE_ROW) do
            if of == chapter.SAFE .. "/" .. name or of == chapter.SAFE .. "/Safe/Buttons/" .. name then
                return i
            end
        end
        error("no button of the safe is focused: " .. of)
    end
    for _ = 1, 6 do
        local from, to = place(focused()), place(path)
        if from == to then
            return
        end
        if from < to then way.next_button() else way.previous_button() end
        frames(4)
    end
    error("the focus never reached " .. path)
end

--- Out of the inn and on to the breakwater, where the footbridge comes down.
function chapter.bridge(way)
    if level() == story.INN then
        chapter.go_through(way, "Door", story.QUAY)
    end
    chapter.lead(way, VELMOR)
    chapter.go_through(way, "ToBreakwater", story.BREAKWATER)
    way.walk_to(0)
    story.settle()
    chapter.sluice(way)
end

--- The sluice past the footbridge, whose gate is let down so that the quay beyond runs dry: the
--- Where a player aims at a lever of the sluice: its knob, near the end of its handle, which leans
--- over the next lever's quadrant at positions one and three.
local function knob(lever)
    local lx, ly = screen_position(lever)
    local bx, by = screen_position(lever .. "/Base")
    local hx, hy = screen_position(lever .. "/Handle")
    -- The handle turns about a point 118 below the lever's middle; its base is 80 below.
    local px, py = lx + (bx - lx) * 118 / 80, ly + (by - ly) * 118 / 80
    return hx + (hx - px) * 0.9, hy + (hy - py) * 0.9
end

--- chalk on the crate read, then each stage set, lever by lever, and the gate locked.
function chapter.sluice(way)
    chapter.operate(way, "Chalk")
    story.caption("Chalk")
    screenshot("sluice_chalk")
    story.settle()
    chapter.operate(way, "Sluice")
    wait_for(function() return shown(chapter.SLUICE) and input_enabled() end, 10)
    seconds(0.8)
    screenshot("sluice")
    assert(not active(chapter.SLUICE .. "/House/Pin"), "the pin shows only once the gate is down")
    assert(not active(chapter.SLUICE .. "/House/Footer/Lock"), "the lock's key hint shows too soon")
    for stage, setting in ipairs(chapter.SLUICE_SETTINGS) do
        for lever, position in ipairs(setting) do
            local path = chapter.SLUICE .. "/House/L" .. (lever - 1)
            if way ~= MOUSE and way ~= TOUCH then
                for _ = 1, 3 do
                    local at = tonumber(focused():match("/L(%d)$"))
                    assert(at, "no lever of the sluice is focused: " .. focused())
                    if at == lever - 1 then break end
                    if at < lever - 1 then way.next_button() else way.previous_button() end
                    frames(4)
                end
            end
            for _ = 2, position do
                if way == MOUSE then
                    -- By its knob, which at the first stage leans over the lever before it.
                    click(knob(path))
                elseif way == TOUCH then
                    way.click(path)
                else
                    way.lever_on()
                end
                seconds(0.3)
            end
        end
        if stage == 1 then
            screenshot("sluice_stage")
        end
        local set = pcall(wait_for, function()
            return not active(chapter.SLUICE .. "/House/Water" .. (stage - 1))
        end, 5)
        assert(set, "stage " .. stage .. " of the sluice is not set: a lever moved that was not aimed at")
        wait_for(function() return input_enabled() end, 10)
        seconds(0.6)
    end
    wait_for(function() return input_enabled() and active(chapter.SLUICE .. "/House/Pin") end, 10)
    screenshot("sluice_shut")
    if way ~= TOUCH then
        assert(active(chapter.SLUICE .. "/House/Footer/Lock"), "no key hint offers to lock the gate")
    end
    if way == MOUSE or way == TOUCH then way.click(chapter.SLUICE .. "/House/Pin") else way.press() end
    wait_for(function() return not shown(chapter.SLUICE) end, 10)
    story.caption("Drained")
    screenshot("sluice_drained")
    story.settle()
    assert(state(chapter.SLUICE_DOWN) == 1, "the sluice gate is not down")
end

--- The lighthouse door, locked, and Brask's word of the spare key.
function chapter.door(way)
    chapter.operate(way, "LighthouseDoor")
    story.caption("Spare")
    screenshot("spare_key_hint")
    story.settle()
    assert(state(story.DOOR_TRIED) == 1)
end

--- The lion safe at the foot of the tower, which gives the spare key. `on_card`, if given, is
--- called while the key's card is up.
function chapter.safe(way, on_card)
    chapter.operate(way, "LionSafe")
    wait_for(function() return shown(chapter.SAFE) and input_enabled() end, 10)
    seconds(0.8)
    screenshot("lighthouse_safe")
    for _, button in ipairs({"A", "B", "C"}) do
        local path = chapter.SAFE .. "/Safe/Buttons/" .. button
        if way == MOUSE or way == TOUCH then
            way.click(path)
        else
            steer_to(way, path)
            way.press()
        end
        seconds(0.8)
    end
    wait_for(function() return shown("ItemTipsPanel") and input_enabled() end, 15)
    seconds(1)
    screenshot("spare_key")
    if on_card then
        on_card()
    end
    way.close_card()
    story.settle()
    assert(state(chapter.SAFE_OPEN) == 1 and items(chapter.SPARE_KEY) == 1)
end

--- The feather by the last bollard, and the door unlocked with the spare key.
function chapter.unlock(way)
    chapter.find(way, "Feather")
    chapter.operate(way, "LighthouseDoor")
    chapter.choose_item(way, chapter.says("Spare Key", "备用钥匙"), "use_key")
    story.caption("Unlocked")
    wait_for(function() return level() == chapter.LIGHTHOUSE end, 20)
    assert(items(chapter.SPARE_KEY) == 0 and state(chapter.DOOR_UNLOCKED) == 1)
    chapter.see("Rotten", "tower")
    chapter.lantern(way)
end

--- Velmor's lantern, taught in the first room in the dark: its key, or the phone's button, takes it
--- out and puts it away.
function chapter.lantern(way)
    local TIP, LANTERN, BUTTON = "Lines/LanternKey/Card", "Hand/Lantern", "GamePanel/Touch/Lantern"
    assert(focus_role() == VELMOR)
    if way == TOUCH then
        assert(not active(TIP .. "/Body"), "a phone is taught a key")
        assert(active(BUTTON), "the phone has no button for the lantern")
    else
        assert(active(TIP), "the lantern's key is not taught")
        local glyph = sprite(TIP .. "/Body/Keys/First")
        assert(glyph:match(way == PAD and "North$" or "^F$"), "the lantern's glyph is " .. glyph)
        assert(text(TIP .. "/Body/Line"):find(chapter.says("lantern", "提灯"), 1, true))
    end
    screenshot("lantern_key")
    way.lantern()
    story.settle()
    assert(active(LANTERN), "the lantern stays put away")
    screenshot("lantern")
    way.lantern()
    story.settle()
    assert(not active(LANTERN), "the lantern stays in hand")
end

--- Up the ladder together; the crank, too stiff for Velmor, turned by Brask.
function chapter.crank(way)
    chapter.operate(way, "Ladder")
    wait_for(function() return near(y(VELMOR), 1.2, 0.03) and near(y(BRASK), 1.2, 0.03) end, 20)
    story.settle()

    chapter.operate(way, x("Crank") - 0.2)
    story.caption("Stiff")
    -- Phones show no key tips: their switch is the portraits above.
    if not is_phone() then
        wait_for(function() return alpha("GamePanel/Tips/Tips1") > 0.9 end, 5)
    end
    screenshot("switch_tip")
    story.settle()
    assert(state(chapter.GRATE_UP) == 0)

    chapter.switch_to(way, BRASK)
    assert(not active("GamePanel/Touch/Lantern"), "the phone offers Brask a lantern")
    -- The switch's hint stays while Brask may switch back, and goes while he cranks, when he may
    -- not: where its glyph was, the wall shows.
    local glyph = "GamePanel/Tips/Tips1/Switch/Glyph"
    local with_hint
    if not is_phone() then
        seconds(0.5)
        with_hint = pixel(glyph)
    end
    chapter.operate(way, x("Crank") - 0.2)
    wait_for(function() return shown("QTEPanel") end, 10)
    seconds(0.5)
    screenshot("crank")
    if with_hint then
        local now_seen = pixel(glyph)
        local change = math.abs(now_seen.r - with_hint.r) + math.abs(now_seen.g - with_hint.g) +
                       math.abs(now_seen.b - with_hint.b)
        assert(change > 60, "the switch's hint shows while Brask cranks")
    end
    if active("GamePanel/Quests/Buttons/Archives") then
        local bar, buttons = screen_rect("QTEPanel/Plate", true), screen_rect("GamePanel/Quests/Buttons")
        assert(bar.top <= buttons.bottom, "the crank's bar lies under the HUD's buttons")
    end
    for _ = 1, 60 do
        if not shown("QTEPanel") then
            break
        end
        way.tap()
        seconds(0.15)
    end
    chapter.see("Raised", "grate_up")
    assert(state(chapter.GRATE_UP) == 1)
end

--- Velmor alone over the gap, the spyglass, and the stair up to the lamp room.
function chapter.gap(way)
    chapter.lead(way, VELMOR)
    chapter.operate(way, "Jump")
    wait_for(function() return near(x(VELMOR), 4.7, 0.05) end, 10)
    chapter.see("TooWide", "parted")
    assert(y(BRASK) > 1.1 and x(BRASK) < 3.7, "Brask stays on the lower gallery")
    chapter.find(way, "Spyglass")
    -- Brask, left behind, is not stood headless under the quest list.
    local list, brask = screen_rect("GamePanel/Quests/Board/Sheet/List"), role_rect(BRASK)
    if list.right > brask.left and list.left < brask.right and list.bottom < brask.top and
        list.top > brask.bottom then
        assert(alpha("GamePanel/Quests/Board/Sheet/List") < 0.5, "the quest list hides Brask")
    end
    -- Walked on past the foot, under the flight, the stair still goes up.
    chapter.operate(way, x("Stairs") + 1)
    wait_for(function() return level() == chapter.LAMP_ROOM end, 20)
end

--- Goes on to the next line of a talk, which holds `words`.
local function next_line(way, words)
    way.advance()
    talk.read(words)
end

--- Gives the answer in that place, from the top.
local function answer(way, place)
    wait_for(talk.choosing)
    seconds(0.4)
    if way == MOUSE or way == TOUCH then
        way.click(talk.answer(place))
        return
    end
    local wanted = "Answer" .. place
    for _ = 1, 4 do
        if focused():sub(-#wanted) == wanted then
            break
        end
        way.next_answer()
        frames(4)
    end
    assert(focused():sub(-#wanted) == wanted, focused())
    way.press()
end

--- The keeper's talk, which begins as Velmor comes up.
function chapter.keeper(way)
    talk.read(chapter.says("Who’s there", "谁？"))
    screenshot("keeper")
    next_line(way, chapter.says("out since dusk", "黄昏起"))
    next_line(way, chapter.says("rotten step", "烂台阶"))
    next_line(way, chapter.says("damp", "受潮"))
    way.advance()
    wait_for(talk.choosing)
    seconds(0.4)
    screenshot("keeper_answers")
    -- Brask first, who can be spoken of once; then the matches.
    answer(way, 2)
    talk.read(chapter.says("old bear", "老熊"))
    next_line(way, chapter.says("damp", "受潮"))
    way.advance()
    wait_for(talk.choosing)
    assert(#talk.answers() == 1, "the answer about Brask is given once")
    answer(way, 1)
    talk.read(chapter.says("wick is fresh", "灯芯"))
    next_line(way, chapter.says("boats are still out", "船还在海上"))
    way.advance()
    talk.over()
    story.settle()
    assert(level() == chapter.LAMP_ROOM)
end

--- The lamp lit with the matches, the end of the story, the credits and the thanks.
function chapter.lamp(way)
    chapter.find(way, "Log")
    if way == KEYS or way == MOUSE then
        -- The book counts the notes found: the five off the path. The harbourmaster's notice, not
        -- read on this way, is not among them.
        key("B")
        wait_for(function() return shown("ArchivesPanel") and input_enabled() end, 5)
        seconds(0.6)
        click("ArchivesPanel/Frame/Tabs/Notes")
        seconds(0.6)
        screenshot("archives_notes")
        assert(text("ArchivesPanel/Frame/Names/Count"):match("^5/"), text("ArchivesPanel/Frame/Names/Count"))
        key("Escape")
        wait_for(function() return not exists("ArchivesPanel") end, 5)
        story.settle()
    end
    chapter.operate(way, "Lamp")
    chapter.choose_item(way, chapter.says("Matches", "火柴"), "use_matches")
    story.caption("Lit")
    seconds(1.5)
    screenshot("lamp_lit")
    assert(state(chapter.LAMP_LIT) == 1 and items(story.MATCHES) == 0)
    story.caption("Home")
    screenshot("home")
    wait_for(function() return shown("StaffPanel") end, 15)
    seconds(4)
    screenshot("staff_roll")
    wait_for(function() return shown("ThanksPanel") and input_enabled() end, 40)
    seconds(1)
    screenshot("thanks")
    way.click("ThanksPanel/Frame/Footer/Back")
    wait_for(function() return shown("StartPanel") and input_enabled() end, 30)
end

--- The text in the language shown.
function chapter.says(english, chinese)
    return language() == 1 and chinese or english
end

-- The route in order, each step with the save point that it ends on, if any.
chapter.STEPS = {
    {"new_game", 1011}, {"quay"}, {"inn", 1012}, {"lever", 1012}, {"bridge", 1013},
    {"door", 1014}, {"safe", 1015}, {"unlock", 1016}, {"crank", 1017}, {"gap"},
    {"keeper", 1018}, {"lamp"},
}

--- The whole route, from the first start to the start menu after the thanks. `after` is called
--- with the save point that a step ends on.
function chapter.play(way, after)
    for _, step in ipairs(chapter.STEPS) do
        chapter[step[1]](way)
        if step[2] and after then
            after(step[2])
        end
    end
end

return chapter
