-- Chapter 102's thread from Edric's cottage door, by keys: his study (the keeper's board, the
-- stopped clock and the diary that its key opens), the pump house round the headland's foot (its
-- switch box and the lift's gearbox) and the foot of the mine (the stone elevator and the stone
-- door's dial). Each puzzle is failed, left half done, reopened, carried through a restart and
-- Continue, and solved, and what it sets going in the level is seen to follow.
local cellar = require("lib.cellar")
local chapter = require("lib.chapter")
local clear = require("lib.clear")
local locks = require("lib.locks")
local menus = require("lib.menus")
local rotary = require("lib.rotary")
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local headland = {
    COVE = 1051, STUDY = 1055, PUMP_HOUSE = 1056, MINE_FOOT = 1057,
    QUEST = 1083201, NEXT_QUEST = 1084201,
    BOARD = "SuspectsBoard", CLOCK = "StoppedClock", DIARY = "KeeperDiary",
    BOARD_DONE = 1083403, KEY_TAKEN = 1083401, DIARY_READ = 1083402, TO_THE_PUMP_HOUSE = 1083404,
    DIARY_KEY = 1091401, CLOCK_OPEN = 1091102,
    BOX = "SafetySwitch", GEARS = "GearMechanism", GLOVES = 1087601,
    POWER = 1084401, LIFT_READY = 1084402, KEYSTONE = 1091201,
    language = "English",
}

local function shot(name) screenshot(name .. "_" .. headland.language) end

-- What stands in each room that a player must see or tap.
local THINGS = {
    [headland.STUDY] = {"LongClock/View", "WritingDesk/View", "PinBoard/View"},
    [headland.PUMP_HOUSE] = {"Gloves/View", "SwitchBox/View", "Plan/View", "Pump", "Gearbox/View",
        "Cage/View"},
    [headland.MINE_FOOT] = {"Cage/View", "StoneDoor/View", "StoneLift/View"},
}

--- On a phone, what stands in the room and the bubble shown lie clear of the touch keys.
local function in_sight(where)
    clear.of_touch(THINGS[level()] or {}, string.format("level %d, %s", level(), where))
end

--- After the power comes on, the pump's wheel turns in sight of the switch box.
local function pump_in_sight()
    local wheel, width = screen_rect("Pump/Flywheel", true), screen_size()
    assert(wheel.left >= 0 and wheel.right <= width, "the pump's wheel lies off the screen")
    in_sight("the pump running")
end

--- Presses a puzzle's key, named as the keyboard has it, by the way of playing.
local function hit(name) headland.way.key(name) end

--- Taps, or clicks, a thing or a point of the screen, by the way of playing.
local function tap(...) headland.way.tap(...) end

-- The ways of playing the thread's steps: by keys, by a pad, or by a finger on a phone. A puzzle's
-- keys are named as the keyboard has them; `key` presses what the way has in their place.
local KEYS = {name = "keys"}
function KEYS.walk_to(place) story.walk_to(place) end
function KEYS.press() key("E") end
function KEYS.advance() key("E") end
function KEYS.close() key("Escape") end
function KEYS.key(name) key(name) end
function KEYS.point(path) click(path) end
function KEYS.restart_in(room) locks.save_and_continue(headland.language, room) end
headland.KEYS = KEYS

-- A pad's buttons for the keyboard's keys of the puzzles: the cross steps, the south button works,
-- the west one turns back, the east one goes back, and the right shoulder goes on to the next.
local PAD_BUTTONS = {E = "South", Q = "West", Escape = "East", Tab = "RightShoulder", W = "Up",
                     A = "Left", S = "Down", D = "Right"}

local PAD = {name = "pad"}
function PAD.walk_to(place) story.stick_to(place) end
function PAD.press() pad("South") end
function PAD.advance() pad("South") end
function PAD.close() pad("East") end
function PAD.key(name) pad((assert(PAD_BUTTONS[name], "no pad button stands for " .. name))) end
--- A thing in a panel that the pointer takes: the left stick steers the pad's pointer over it,
--- where the arrow turns to a hand, and the south button takes it.
local function pointer_shown(name) return exists(name) and active(name) end
function PAD.point(path)
    for _ = 1, 120 do
        if pointer_shown("Hand(Clone)") then break end
        assert(pointer_shown("Arrow(Clone)"), "a pad is shown no pointer to reach " .. path)
        local tx, ty = screen_position(path)
        local px, py = screen_position("Arrow(Clone)")
        local dx, dy = tx - px, ty - py
        local length = math.max(math.sqrt(dx * dx + dy * dy), 1)
        stick(dx / length, dy / length)
        frames(1)
    end
    stick(0, 0)
    frames(2)
    assert(pointer_shown("Hand(Clone)"), "the pad's pointer never came over " .. path)
    pad("South")
    frames(2)
end

--- Saves and leaves by the tab menu that the start button opens, and continues in a new run by
--- the start menu, all by the pad.
function PAD.restart_in(room)
    pad("Start")
    menus.wait_shown("TabPanel")
    -- From the bag's things, if it holds any, down to the row of buttons.
    for _ = 1, 3 do
        if not focused():match("Slot") then break end
        pad("Down")
        frames(3)
    end
    menus.steer_to("TabPanel/Leave", "Right", pad)
    pad("South")
    wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 5)
    seconds(0.6)
    cellar.PAD.yes()
    wait_for(function() return shown("StartPanel") end, 30)
    restart()
    system_language(headland.language)
    headland.start_menu_by_pad()
    assert(focused() == "StartPanel/Continue", focused())
    pad("South")
    story.settle()
    assert(level() == room, "continued in level " .. level())
end
headland.PAD = PAD

local TOUCH = {name = "touch"}
function TOUCH.walk_to(place) chapter.TOUCH.walk_to(place) end
function TOUCH.press() chapter.TOUCH.press() end
function TOUCH.advance() chapter.TOUCH.advance() end
function TOUCH.close(panel) touch(panel .. "/CloseButton(Clone)") end
function TOUCH.restart_in(room) locks.save_and_continue_by_touch(room) end
TOUCH.tap, TOUCH.use, TOUCH.close_card = touch, locks.use_by_touch, chapter.TOUCH.close_card
headland.TOUCH = TOUCH

-- The keys walk, and the mouse plays the puzzles by the same steps as a finger: what a phone taps
-- it clicks, and it closes a panel or a card by its button.
local MOUSE = {name = "mouse"}
function MOUSE.walk_to(place) story.walk_to(place) end
function MOUSE.press() key("E") end
function MOUSE.advance() key("E") end
function MOUSE.close(panel) click(panel .. "/CloseButton(Clone)") end
function MOUSE.restart_in(room) locks.save_and_continue(headland.language, room) end
function MOUSE.close_card() click("ItemTipsPanel/Frame/Footer/Close") end
MOUSE.tap, MOUSE.use = click, story.operate
headland.MOUSE = MOUSE

headland.way = KEYS

--- A text in the play's language.
function headland.says(english, chinese)
    return headland.language == "English" and english or chinese
end

--- The open quest of that id, or nil.
function headland.quest(id)
    for _, quest in ipairs(quests()) do
        if quest.id == id then return quest end
    end
end

--- Presses through a talk that opens over a puzzle's panel, where the role stays held.
local function read_through()
    wait_for(function() return talk.open() and input_enabled() end, 15)
    while shown(talk.PANEL) do
        seconds(0.8)
        if input_enabled() then headland.way.advance() end
        frames(2)
    end
    seconds(0.5)
end

--- The same for a talk that may or may not open within a moment.
local function maybe_read(within)
    if pcall(wait_for, function() return talk.open() end, within or 2) then read_through() end
end

local PROMPTS = {"Use", "Talk", "Look", "Enter", "PickUp"}
local HUD_BUTTONS = "GamePanel/Quests/Buttons"

local function meet(a, b)
    return a.left < b.right and a.right > b.left and a.bottom < b.top and a.top > b.bottom
end

--- The prompt that a thing walked up to shows lies clear of the HUD's buttons along the top.
local function prompt_clear_of_hud(place)
    if not active(HUD_BUTTONS) then return end
    for _, name in ipairs(PROMPTS) do
        local card = name .. "(Clone)/Body/Pop/Card"
        if active(card) then
            assert(not meet(screen_rect(card), screen_rect(HUD_BUTTONS)),
                   "the prompt of " .. place .. " lies under the HUD's buttons")
        end
    end
end

local function open(place, panel)
    headland.way.walk_to(place)
    seconds(0.8)
    in_sight("at " .. place)
    prompt_clear_of_hud(place)
    headland.way.press()
    locks.ready(panel)
end

local function close(panel)
    headland.way.close(panel)
    wait_for(function() return not shown(panel) and input_enabled() end, 10)
    story.settle()
end

--- Saves and leaves by the pause menu, and comes back by Continue to the last save point.
function headland.restart_in(room)
    headland.way.restart_in(room)
    cellar.maybe_talk(2)
end

--- From the cove, after Edric's first words, through his door: the study's first words give the
--- quest of why the light failed.
function headland.into_the_study()
    headland.way.walk_to("CottageDoor")
    shot("cottage_door")
    headland.way.press()
    wait_for(function() return level() == headland.STUDY end, 30)
    cellar.talk_through()
    story.settle()
    local quest = headland.quest(headland.QUEST)
    assert(quest and quest.steps == 3 and quest.steps_done == 0, "the study's quest is taken on")
    shot("study")
    in_sight("on coming in")
end

--- Worked out, the board is only looked at: Velmor recalls what it shows, and no watch of a puzzle
--- left unsolved comes up on the HUD.
local function board_looked_at_again()
    headland.way.walk_to("PinBoard")
    seconds(0.4)
    headland.way.press()
    local line = story.caption("BoardDone")
    shot("board_done")
    assert(line:find(headland.says("Lit at nine", "九点还亮"), 1, true), line)
    assert(not shown(headland.BOARD), "the worked-out board opens again")
    story.settle()
    assert(alpha("GamePanel/Watch") < 0.5, "the HUD's watch points to an unsolved puzzle")
end

--- The keeper's board: thinking it over and asking the wrong card find nothing; Hedda's card
--- fills one note, which a close, a reopening and a restart keep; Oll's fills the other, and the
--- card that they lead to works it out and closes the board.
function headland.board()
    open("PinBoard", headland.BOARD)
    shot("board")
    hit("Q")
    read_through()
    assert(focused() == headland.BOARD .. "/Hedda", focused())
    for _ = 1, 2 do hit("D") end
    assert(focused() == headland.BOARD .. "/Marit", focused())
    hit("E")
    read_through()
    assert(animation(headland.BOARD .. "/Board/Lit") ~= "open_def", "Marit's card fills no note")
    for _ = 1, 2 do hit("A") end
    hit("E")
    read_through()
    wait_for(function() return animation(headland.BOARD .. "/Board/Lit") == "open_def" end, 5)
    shot("board_half")
    close(headland.BOARD)
    -- Left unsolved, the board puts the HUD's watch up, clear of the quest list.
    seconds(2)
    shot("board_left")
    clear.watch("the board left unsolved")
    assert(state(headland.BOARD_DONE) == 0)
    open("PinBoard", headland.BOARD)
    assert(animation(headland.BOARD .. "/Board/Lit") == "open_def", "reopened, Hedda's note stays")
    close(headland.BOARD)
    headland.restart_in(headland.STUDY)
    open("PinBoard", headland.BOARD)
    assert(animation(headland.BOARD .. "/Board/Lit") == "open_def", "after a restart it stays")
    hit("D")
    hit("E")
    read_through()
    wait_for(function() return animation(headland.BOARD .. "/Board/Dark") == "open_def" end, 5)
    wait_for(function() return input_enabled() end, 10)
    shot("board_both")
    wait_for(function() return focused() == headland.BOARD .. "/Verdict" or true end, 1)
    while focused() ~= headland.BOARD .. "/Verdict" do
        hit("S")
        frames(3)
    end
    hit("E")
    read_through()
    wait_for(function() return not shown(headland.BOARD) end, 10)
    cellar.talk_through()
    story.settle()
    assert(state(headland.BOARD_DONE) == 1, "the board is worked out")
    assert(headland.quest(headland.QUEST).steps_done == 1)
    board_looked_at_again()
end

--- The keeper's board by taps (or clicks): the wrong card fills no note; Hedda's fills one, which a
--- close, a reopening and a restart keep; Oll's fills the other, and a tap on the card that they
--- lead to works it out and closes the board.
function headland.board_by_pointer()
    local board = headland.BOARD .. "/Board/"
    open("PinBoard", headland.BOARD)
    shot("board")
    -- A phone's footer holds buttons to tap in place of the keys' hints.
    tap(board .. "Footer/Think")
    read_through()
    tap(board .. "Marit")
    read_through()
    assert(animation(board .. "Lit") ~= "open_def", "Marit's card fills no note")
    tap(board .. "Hedda")
    read_through()
    wait_for(function() return animation(board .. "Lit") == "open_def" end, 5)
    shot("board_half")
    close(headland.BOARD)
    assert(state(headland.BOARD_DONE) == 0)
    seconds(2)
    shot("board_left")
    clear.watch("the board left unsolved")
    open("PinBoard", headland.BOARD)
    assert(animation(board .. "Lit") == "open_def", "reopened, Hedda's note stays")
    close(headland.BOARD)
    headland.restart_in(headland.STUDY)
    open("PinBoard", headland.BOARD)
    assert(animation(board .. "Lit") == "open_def", "after a restart it stays")
    tap(board .. "Oll")
    read_through()
    wait_for(function() return animation(board .. "Dark") == "open_def" end, 5)
    wait_for(function() return input_enabled() end, 10)
    shot("board_both")
    tap(board .. "Verdict")
    read_through()
    wait_for(function() return not shown(headland.BOARD) end, 10)
    cellar.talk_through()
    story.settle()
    assert(state(headland.BOARD_DONE) == 1, "the board is worked out")
    assert(headland.quest(headland.QUEST).steps_done == 1)
    board_looked_at_again()
end

--- The hollow, once the works are open: the diary's key fades in there, and, whole, shows its
--- brass over the dark of the hollow.
local function key_in_the_hollow()
    local spot = headland.CLOCK .. "/Clock/Key/Spot"
    wait_for(function() return active(spot) and input_enabled() end, 15)
    wait_for(function() return alpha(spot) == 1 end, 5)
    shot("clock_hollow")
    local brass = pixel(spot)
    assert(brass.r > brass.b + 100, string.format("the key in the hollow does not show (%d, %d, %d)",
                                                  brass.r, brass.g, brass.b))
end

--- Turns the focused ring of the clock until it stands at `goal`, by E forward or Q back.
local CLOCK_START = {5, 7, 4, 6}
local CLOCK_GOAL = {1, 2, 2, 3}

--- The stopped clock: two of its four catches opened, closed and reopened with those two gone; a
--- restart keeps them; the last two open the face on the rings, where a wrong turn leaves the
--- outer grooves dark, and turning each ring to its place lights both and opens the hollow, whose
--- key is the diary's.
function headland.clock()
    open("LongClock", headland.CLOCK)
    shot("clock")
    -- An opened catch passes the focus on to the next.
    for _ = 1, 2 do
        if focused() == "" then
            hit("S")
            frames(3)
        end
        hit("E")
        seconds(0.3)
        wait_for(input_enabled, 5)
        seconds(0.3)
    end
    close(headland.CLOCK)
    open("LongClock", headland.CLOCK)
    local face = headland.CLOCK .. "/Clock/Face/C"
    assert(not active(face .. "0") and not active(face .. "1") and active(face .. "2"),
           "reopened, the two opened catches stay open")
    close(headland.CLOCK)
    headland.restart_in(headland.STUDY)
    open("LongClock", headland.CLOCK)
    assert(not active(face .. "0") and active(face .. "3"), "after a restart they stay open")
    while active(face .. "2") or active(face .. "3") do
        if not focused():match("C[23]$") then
            hit("S")
            frames(3)
        end
        hit("E")
        seconds(0.3)
        wait_for(input_enabled, 10)
        seconds(0.3)
    end
    wait_for(function() return input_enabled() and focused():match("Ring%d$") end, 10)
    shot("clock_rings")
    -- A wrong turn first: the outer ring one step on, and back.
    local position = {table.unpack(CLOCK_START)}
    local function turn(ring, forward)
        hit(forward and "E" or "Q")
        seconds(1.2)
        wait_for(input_enabled, 5)
        position[ring + 1] = (position[ring + 1] + (forward and 1 or -1) - 1) % 8 + 1
    end
    local ring = tonumber(focused():match("Ring(%d)$"))
    turn(ring, true)
    assert(state(headland.KEY_TAKEN) == 0 and shown(headland.CLOCK), "a wrong turn opens nothing")
    turn(ring, false)
    for _ = 1, 4 do
        ring = tonumber(focused():match("Ring(%d)$"))
        local goal = CLOCK_GOAL[ring + 1]
        local ahead = (goal - position[ring + 1]) % 8
        for _ = 1, (ahead <= 4 and ahead or 8 - ahead) do turn(ring, ahead <= 4) end
        if state(headland.CLOCK_OPEN) == 1 then break end
        hit("Tab")
        frames(3)
    end
    key_in_the_hollow()
    headland.way.point(headland.CLOCK .. "/Clock/Key/Spot")
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(1)
    shot("clock_key")
    hit("E")
    wait_for(function() return state(headland.KEY_TAKEN) == 1 end, 10)
    assert(items(headland.DIARY_KEY) == 1, "the diary's key is in the bag")
    wait_for(function() return input_enabled() end, 10)
    -- The clock refuses to close for a few seconds after its hollow opens and its key is taken.
    hit("Escape")
    seconds(0.5)
    assert(shown(headland.CLOCK), "the clock does not close at once")
    wait_for(function()
        hit("Escape")
        seconds(0.5)
        return not shown(headland.CLOCK)
    end, 10)
    story.settle()
    assert(headland.quest(headland.QUEST).steps_done == 2)
end

--- Taps a ring of the clock, which turns it one step on: in its own band, above the hub, where no
--- ring inside it lies.
local RING_BANDS = {100, 187, 253, 320}  -- reference pixels from the hub
local function tap_ring(ring)
    local dial = headland.CLOCK .. "/Clock/Dial"
    local cx, cy = screen_position(dial)
    local ex = screen_position(dial .. "/Ring3/To1")
    local ey = select(2, screen_position(dial .. "/Ring3/To1"))
    local scale = math.sqrt((ex - cx) ^ 2 + (ey - cy) ^ 2) / 348
    tap(cx, cy - RING_BANDS[ring + 1] * scale)
    seconds(1.2)
    wait_for(input_enabled, 5)
end

--- Taps the catches of the clock that are still shut, up to `count` of them.
local function tap_catches(count)
    local face = headland.CLOCK .. "/Clock/Face/C"
    for i = 0, 3 do
        if count == 0 then return end
        if active(face .. i) then
            tap(face .. i)
            seconds(0.3)
            wait_for(input_enabled, 10)
            seconds(0.3)
            count = count - 1
        end
    end
end

--- The stopped clock by taps (or clicks): two of its catches tapped open, closed and reopened with
--- those two gone, kept through a restart; the last two open the face on the rings, where a tap
--- turns a ring one step on. A wrong step opens nothing; each ring tapped round to its place opens
--- the hollow, whose key is tapped and taken.
function headland.clock_by_pointer()
    local face = headland.CLOCK .. "/Clock/Face/C"
    open("LongClock", headland.CLOCK)
    shot("clock")
    tap_catches(2)
    assert(not active(face .. "0") and not active(face .. "1") and active(face .. "2"),
           "the two tapped catches are open")
    close(headland.CLOCK)
    open("LongClock", headland.CLOCK)
    assert(not active(face .. "0") and not active(face .. "1") and active(face .. "2"),
           "reopened, the two opened catches stay open")
    close(headland.CLOCK)
    headland.restart_in(headland.STUDY)
    open("LongClock", headland.CLOCK)
    assert(not active(face .. "0") and active(face .. "3"), "after a restart they stay open")
    tap_catches(2)
    wait_for(function() return input_enabled() and not active(face .. "3") end, 10)
    seconds(1.5)
    wait_for(input_enabled, 10)
    shot("clock_rings")
    local position = {table.unpack(CLOCK_START)}
    local function turn(ring)
        tap_ring(ring)
        position[ring + 1] = position[ring + 1] % 8 + 1
    end
    -- The outer ring one step past its place first: a wrong step opens nothing.
    turn(3)
    assert(state(headland.KEY_TAKEN) == 0 and state(headland.CLOCK_OPEN) == 0 and shown(headland.CLOCK),
           "a wrong turn opens nothing")
    for ring = 0, 3 do
        for _ = 1, (CLOCK_GOAL[ring + 1] - position[ring + 1]) % 8 do turn(ring) end
        assert(position[ring + 1] == CLOCK_GOAL[ring + 1])
    end
    key_in_the_hollow()
    assert(state(headland.CLOCK_OPEN) == 1)
    tap(headland.CLOCK .. "/Clock/Key/Spot")
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(1)
    shot("clock_key")
    headland.way.close_card()
    wait_for(function() return state(headland.KEY_TAKEN) == 1 end, 10)
    assert(items(headland.DIARY_KEY) == 1, "the diary's key is in the bag")
    wait_for(function() return input_enabled() end, 10)
    -- The clock refuses to close for a few seconds after its hollow opens and its key is taken.
    tap(headland.CLOCK .. "/CloseButton(Clone)")
    seconds(0.5)
    assert(shown(headland.CLOCK), "the clock does not close at once")
    wait_for(function()
        tap(headland.CLOCK .. "/CloseButton(Clone)")
        seconds(0.5)
        return not shown(headland.CLOCK)
    end, 10)
    story.settle()
    assert(headland.quest(headland.QUEST).steps_done == 2)
end

--- The diary's clasp sprung: its talk, the keystone's card put away by `close_card`, the pages
--- open; reopened it asks for nothing, and the study's threads lead on to the pump house.
local function sprung(use, close_card)
    read_through()
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    shot("diary_stone")
    seconds(0.8)
    close_card()
    wait_for(function() return state(headland.DIARY_READ) == 1 and input_enabled() end, 10)
    assert(items(headland.KEYSTONE) == 1, "the carved keystone is in the bag")
    shot("diary_open")
    close(headland.DIARY)
    open("WritingDesk", headland.DIARY)
    assert(not active(use), "an opened diary asks for nothing")
    close(headland.DIARY)
    assert(state(headland.TO_THE_PUMP_HOUSE) == 1, "the study's threads lead to the pump house")
    assert(not headland.quest(headland.QUEST) and headland.quest(headland.NEXT_QUEST))
end

--- The keeper's diary: before the key, its prompt asks for an item and putting the items away
--- leaves it shut; reopened after a restart it asks again; shown its brass key, the clasp springs,
--- the pages are read and the carved keystone found between them; reopened it shows its page at
--- once and asks for nothing.
function headland.diary()
    local use = headland.DIARY .. "/Book/Use"
    open("WritingDesk", headland.DIARY)
    wait_for(function() return active(use) and input_enabled() end, 10)
    shot("diary")
    hit("E")
    wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
    seconds(0.6)
    hit("Escape")
    wait_for(function() return not shown("ItemTabPanel") end, 5)
    wait_for(function() return active(use) and input_enabled() end, 5)
    assert(state(headland.DIARY_READ) == 0, "put away, the diary stays shut")
    close(headland.DIARY)
    headland.restart_in(headland.STUDY)
    open("WritingDesk", headland.DIARY)
    wait_for(function() return active(use) and input_enabled() end, 10)
    hit("E")
    wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
    seconds(0.6)
    for _ = 1, 8 do
        if text("ItemTabPanel/Frame/About/Title") == headland.says("Small brass key", "小铜钥匙") then break end
        hit("D")
        frames(4)
    end
    hit("E")
    wait_for(function() return not shown("ItemTabPanel") end, 5)
    sprung(use, function() hit("E") end)
end

--- The keeper's diary by taps (or clicks): its prompt tapped before the key opens the bag, and the
--- bag's close button leaves it shut; reopened after a restart, the brass key tapped in the bag
--- springs the clasp, the pages are read and the carved keystone found; reopened, it asks for
--- nothing.
function headland.diary_by_pointer()
    local use = headland.DIARY .. "/Book/Use"
    local function offer()
        wait_for(function() return active(use) and input_enabled() end, 10)
        tap(use)
        wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
        seconds(0.6)
    end
    open("WritingDesk", headland.DIARY)
    shot("diary")
    offer()
    shot("diary_bag")
    tap("ItemTabPanel/Frame/Footer/Close")
    wait_for(function() return not shown("ItemTabPanel") end, 5)
    wait_for(function() return active(use) and input_enabled() end, 5)
    assert(state(headland.DIARY_READ) == 0 and items(headland.DIARY_KEY) == 1,
           "put away, the diary stays shut")
    close(headland.DIARY)
    headland.restart_in(headland.STUDY)
    open("WritingDesk", headland.DIARY)
    offer()
    -- The brass key is the bag's only thing to give.
    assert(text("ItemTabPanel/Frame/About/Title") == headland.says("Small brass key", "小铜钥匙"),
           text("ItemTabPanel/Frame/About/Title"))
    tap("ItemTabPanel/Slot(Clone)")
    wait_for(function() return not shown("ItemTabPanel") end, 5)
    sprung(use, headland.way.close_card)
end

--- Out of the study to the cove, and along to the signpost, which now leads round to the pump
--- house; its first words, and its save.
function headland.to_the_pump_house()
    headland.way.walk_to("Door")
    headland.way.press()
    wait_for(function() return level() == headland.COVE end, 30)
    story.settle()
    headland.way.walk_to("ToPumpHouse")
    headland.way.press()
    wait_for(function() return level() == headland.PUMP_HOUSE end, 30)
    cellar.talk_through()
    story.settle()
    assert(saves()[#saves()].save_point == headland.PUMP_HOUSE)
    shot("pump_house")
    in_sight("on coming in")
end

--- Down the shaft in the cage, once the sheave turns: the foot of the mine's first words.
function headland.down_the_shaft()
    headland.way.walk_to("Cage")
    headland.way.press()
    wait_for(function() return level() == headland.MINE_FOOT end, 30)
    cellar.talk_through()
    story.settle()
    shot("mine_foot")
    in_sight("on coming down")
end

--- Presses a key in a puzzle, and waits until the puzzle takes keys again.
local function press(which, settle)
    hit(which)
    seconds(settle or 0.4)
    wait_for(input_enabled, 10)
end

--- The pump house's switch box, by keys: its live bars refused without the gloves; with them,
--- the upper bar moved from the cracked cell's left to the mains, which a close and a reopening
--- keep, and, after a restart, the other upper bar moved on to the pump, which starts it.
function headland.switch_box()
    open("SwitchBox", headland.BOX)
    shot("switch_box")
    press("E", 1.5)
    maybe_read()
    assert(focused() == headland.BOX .. "/U1", focused())
    press("E")
    read_through()
    assert(focused() == headland.BOX .. "/U1", "without gloves the bar stays where it is")
    close(headland.BOX)
    headland.way.walk_to("Gloves")
    headland.way.press()
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(0.8)
    hit("E")
    story.settle()
    assert(items(headland.GLOVES) == 1)
    open("SwitchBox", headland.BOX)
    maybe_read()
    press("E")
    assert(focused() == headland.BOX .. "/B1", focused())
    press("A")
    press("E", 1.2)
    shot("switch_box_half")
    close(headland.BOX)
    headland.restart_in(headland.PUMP_HOUSE)
    open("SwitchBox", headland.BOX)
    assert(state(headland.POWER) == 0)
    -- Reopened, the box takes the first key to show its focus, on the first bar.
    for _ = 1, 2 do
        if focused() ~= headland.BOX .. "/U2" then press("D") end
    end
    assert(focused() == headland.BOX .. "/U2", focused())
    press("E")
    press("D")
    press("E", 1.2)
    wait_for(function() return not shown(headland.BOX) end, 10)
    story.settle()
    assert(state(headland.POWER) == 1 and animation("Pump") == "run", "the pump runs")
    shot("pump_runs")
    pump_in_sight()
end

--- The switch box by taps (or clicks): the door tapped open, a live bar tapped and refused without
--- the gloves; with them, the upper bar tapped and then the mains' cell, which a close and a
--- reopening keep, and, after a restart, the other upper bar tapped and then the cell by the pump,
--- which starts it.
function headland.switch_box_by_pointer()
    local board = headland.BOX .. "/Box/Board/"
    open("SwitchBox", headland.BOX)
    shot("switch_box")
    tap(headland.BOX .. "/Box/Door")
    seconds(1.5)
    wait_for(input_enabled, 10)
    maybe_read()
    tap(board .. "Bars/U1")
    read_through()
    assert(state(headland.POWER) == 0, "without gloves the bar stays where it is")
    close(headland.BOX)
    headland.way.walk_to("Gloves")
    headland.way.press()
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(0.8)
    headland.way.close_card()
    story.settle()
    assert(items(headland.GLOVES) == 1)
    open("SwitchBox", headland.BOX)
    maybe_read()
    tap(board .. "Bars/U1")
    seconds(0.4)
    wait_for(input_enabled, 10)
    shot("switch_box_held")
    tap(board .. "Cells/B0")
    seconds(1.2)
    wait_for(input_enabled, 10)
    shot("switch_box_half")
    close(headland.BOX)
    headland.restart_in(headland.PUMP_HOUSE)
    open("SwitchBox", headland.BOX)
    assert(state(headland.POWER) == 0)
    tap(board .. "Bars/U2")
    seconds(0.4)
    wait_for(input_enabled, 10)
    tap(board .. "Cells/B3")
    seconds(1.2)
    wait_for(function() return not shown(headland.BOX) end, 10)
    story.settle()
    assert(state(headland.POWER) == 1 and animation("Pump") == "run", "the pump runs")
    shot("pump_runs")
    pump_in_sight()
end

--- The lift's gearbox, by the mouse, by a pad's cross and south button, or, on a phone, by taps:
--- the cage does not go down before the sheave turns; a wheel of 16 beside the motor is refused and
--- put back on its rack (by Esc, a click on the footer's hint, or a tap on the rack socket that it
--- came from), a plain 12 is set beside the motor and the compound 12 and 8 beside the drum, and
--- the power thrown turns the drum.
function headland.gearbox()
    local by_touch = headland.way == headland.TOUCH
    local tap = by_touch and touch or click
    if headland.way == headland.PAD then
        tap = function(path)
            rotary.steer(path, "S", hit)
            hit("E")
        end
    end
    local sockets = headland.GEARS .. "/Board/Sockets/"
    headland.way.walk_to("Cage")
    headland.way.press()
    wait_for(function() return shown("CaptionPanel") or true end, 1)
    story.settle()
    assert(level() == headland.PUMP_HOUSE, "the cage does not go down before the sheave turns")
    open("Gearbox", headland.GEARS)
    shot("gearbox")
    tap(sockets .. "R0/D")
    seconds(0.8)
    tap(sockets .. "S11")
    seconds(1)
    shot("gearbox_refused")
    if by_touch then
        tap(sockets .. "R0")
    elseif headland.way == MOUSE then
        click(headland.GEARS .. "/Operation_01/Back")
    else
        hit("Escape")
    end
    seconds(0.8)
    -- Put back, the wheel stands on its rack socket again, wherever the board keeps it.
    local wheel = {screen_position(headland.GEARS .. "/Board/GearSet/D")}
    local rack = {screen_position(sockets .. "R0")}
    assert(math.abs(wheel[1] - rack[1]) < 4 and math.abs(wheel[2] - rack[2]) < 4,
           "a wheel of 16 beside the motor's 12 is refused, and goes back to the rack")
    for _, move in ipairs({{"R4/A", "S11"}, {"R8/C", "S21"}}) do
        tap(sockets .. move[1])
        seconds(0.8)
        tap(sockets .. move[2])
        seconds(1)
    end
    shot("gearbox_set")
    tap(headland.GEARS .. "/Board/Power")
    wait_for(function() return not shown(headland.GEARS) end, 15)
    story.settle()
    assert(state(headland.LIFT_READY) == 1, "the lift's gears are set")
end

--- The stone door's dial, worked by `turn` (a disc's name, and how often to turn it on): its
--- centre turned a wrong step, which opens nothing, closed and carried through a restart (each
--- opening starts it from the template), and set by the diary's words, the moon at the top, and the
--- door rolls aside on the passage, where the quest of the lantern ends.
local function stone_door_dial(turn)
    open("StoneDoor", rotary.DIAL)
    shot("dial")
    assert(rotary.dial() == rotary.DIAL_AT_FIRST, rotary.dial())
    turn("Centre", 1)
    assert(rotary.dial() == "1323020" and rotary.lamps() == ".o...o", rotary.dial() .. " " .. rotary.lamps())
    assert(state(rotary.DOOR_OPEN) == 0 and shown(rotary.DIAL), "a wrong step opens nothing")
    shot("dial_half")
    close(rotary.DIAL)
    headland.restart_in(headland.MINE_FOOT)
    assert(state(rotary.SLAB_UP) == 1 and not active("StoneLift"), "the slab stays up")
    open("StoneDoor", rotary.DIAL)
    assert(rotary.dial() == rotary.DIAL_AT_FIRST, "each opening starts from the template")
    -- The moon to the top of the centre, then each outer disc to the face beside it.
    for _, turns in ipairs({{"Centre", 2}, {"Disc1", 2}, {"Disc2", 2}, {"Disc3", 2}, {"Disc4", 1},
                            {"Disc5", 2}, {"Disc6", 2}}) do
        turn(turns[1], turns[2])
    end
    wait_for(function() return not shown(rotary.DIAL) end, 15)
    rotary.door_talk(headland.says("lamp oil", "灯油"), headland.way.advance)
    story.settle()
    assert(state(rotary.DOOR_OPEN) == 1 and not headland.quest(headland.NEXT_QUEST),
           "the door is open and the lantern's quest done")
    shot("passage")
end

--- At the foot of the mine, by the keys or the pad: the stone elevator takes the keystone from the
--- diary, is left half turned and reopened as it was left, turned back, and lifts its slab; then
--- the stone door's dial.
function headland.stone_door()
    local way = headland.way
    local function use(place)
        way.walk_to(place)
        seconds(0.8)
        prompt_clear_of_hud(place)
        way.press()
        frames(2)
    end
    -- Two stones turned and the elevator closed: reopened, they stand as they were left and the
    -- keystone stays set; three more quarter turns each bring them round to where they began.
    local function turn(names, times)
        for _, name in ipairs(names) do
            rotary.steer(rotary.stone(name), "S", hit)
            for _ = 1, times do
                hit("E")
                seconds(0.7)
            end
        end
    end
    use("StoneLift")
    locks.ready(rotary.ELEVATOR)
    shot("elevator")
    local at_first = rotary.stones()
    turn({"Start", "Fork"}, 1)
    local left = rotary.stones()
    assert(left ~= at_first, "a press turns a stone: " .. left)
    shot("elevator_half")
    close(rotary.ELEVATOR)
    use("StoneLift")
    locks.ready(rotary.ELEVATOR)
    assert(rotary.stones() == left, "reopened, the stones stand as they were left: " .. rotary.stones())
    assert(active(rotary.stone("Lock")) and items(rotary.KEYSTONE) == 0, "the keystone stays set")
    turn({"Start", "Fork"}, 3)
    assert(rotary.stones() == at_first, rotary.stones())
    close(rotary.ELEVATOR)
    rotary.raise_slab(use, nil, hit, "elevator_lit_" .. headland.language)
    stone_door_dial(function(name, times)
        rotary.steer(rotary.disc(name), "W", hit)
        for _ = 1, times do
            hit("E")
            seconds(1.5)
        end
    end)
end

--- The stone elevator and the stone door by taps (or clicks): the elevator's stones tapped round,
--- and the dial's centre tapped a wrong step, closed, carried through a restart (each opening
--- starts it from the template) and tapped to the moon and the faces, and the door rolls aside.
function headland.stone_door_by_pointer()
    rotary.raise_slab(headland.way.use, tap)
    stone_door_dial(function(name, times)
        for _ = 1, times do
            tap(rotary.disc(name))
            seconds(1.5)
        end
    end)
end

--- The start menu of a new run, by the pad: past the press of any key, to its first button.
function headland.start_menu_by_pad()
    plug("PS")
    start.past_consent()
    wait_for(function() return shown("StartPanel") and input_enabled() end)
    seconds(2)
    if active("StartPanel/AnyKey") then pad("South") end
    wait_for(function() return focused() ~= "" and input_enabled() end)
    seconds(1.5)
end

--- The whole thread in a language, by keys or by `way`, from chapter 102's card in chapter select.
--- The mouse and a finger play the puzzles by the same steps; a phone keeps its own screen.
function headland.play(language, way)
    headland.language = language
    headland.way = way or KEYS
    local by_pointer = headland.way == TOUCH or headland.way == MOUSE
    system_language(language)
    if headland.way ~= TOUCH then window(1280, 720) end
    cellar.way = ({[PAD] = cellar.PAD, [TOUCH] = cellar.TOUCH})[headland.way] or cellar.KEYS
    cellar.after_the_lighthouse()
    if headland.way == PAD then
        plug("PS")
        cellar.from_chapter_select(pad)
    else
        cellar.from_chapter_select()
    end
    cellar.talk_through()
    story.settle()
    local function puzzle(name) (by_pointer and headland[name .. "_by_pointer"] or headland[name])() end
    headland.into_the_study()
    puzzle("board")
    puzzle("clock")
    puzzle("diary")
    headland.to_the_pump_house()
    puzzle("switch_box")
    headland.gearbox()
    headland.down_the_shaft()
    puzzle("stone_door")
end

return headland
