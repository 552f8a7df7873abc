-- The steps that the plays of the mechanism room's sliding-block cabinet and stone code share: the
-- way there, what each panel shows, and its moves by the mouse, the keyboard or a finger (the ways
-- of lib/chapter.lua).
local chapter = require("lib.chapter")
local clear = require("lib.clear")
local locks = require("lib.locks")
local story = require("lib.story")

local sliding = {
    ROOM = 1042,
    CABINET = "CabinetHRD", STONES = "StoneCode",
    CABINET_OPEN = 1078401, STONES_OPEN = 1078402,
    -- The board as it is made, row by row from the top: 0 empty, 1 to 7 the blocks.
    CABINET_START = "1222/3304/5070/6670",
    -- The fewest slides that clear the seam.
    CABINET_SOLUTION = {{3, "right"}, {7, "right"}, {3, "down"}, {4, "left"}, {4, "left"},
        {4, "left"}, {2, "down"}},
    -- The sockets, the bottom row from the left and then the top row, and the stones on them.
    SOCKETS = {"S1", "S2", "S3", "S4", "T1", "T2", "T3"},
    STONES_START = "Peak Sun Wave Moon Fish - Star",
    -- The fewest choices that bring every stone home.
    STONES_SOLUTION = {"Wave", "Moon", "Star", "Wave", "Fish", "Peak", "Sun", "Moon", "Star",
        "Wave", "Fish"},
    STONES_SOLVED = "Sun Moon Star Wave Peak - Fish",
}

local KEYS, TOUCH = chapter.KEYS, chapter.TOUCH

--- The path of a station of the room. A closed panel lingers under its name, which the stone
--- code's station shares, so the path begins at the level.
function sliding.station(name)
    return "WorkshopMechanisms(Clone)/" .. name
end

local function lamp_lit(name)
    return active(sliding.station(name) .. "/Lit")
end

--- From a new game to the mechanism room: the lock hall, and through its last doorway.
function sliding.to_the_room(way)
    locks.to_the_hall()
    chapter.go_through(way, "MechanismsDoor", sliding.ROOM)
end

-- The stations under signs, west to east.
local STATIONS = {"Cabinet", "StoneCode", "RingLock", "StarWall", "DivineBall", "MotionBox",
    "HarbourChart"}

--- Walks the room past each station: its bubble stands clear of its sign, and on a phone, the
--- signs and stations in sight and the bubble lie under no touch key.
function sliding.walk_the_stations(way)
    local walk = way == TOUCH and TOUCH.walk_to or story.walk_to
    local things = {}
    for _, name in ipairs(STATIONS) do
        things[#things + 1] = sliding.station(name) .. "/View"
        things[#things + 1] = sliding.station(name) .. "/Sign"
    end
    for _, name in ipairs(STATIONS) do
        walk(sliding.station(name))
        seconds(0.8)
        clear.of_sign(sliding.station(name) .. "/Sign")
        clear.of_touch(things, "at " .. name)
    end
    walk(sliding.station("Door"))
    story.settle()
end

--- Opens a station's panel from the level, and waits until it takes input.
function sliding.open(way, station, panel)
    station = sliding.station(station)
    if math.abs(story.x(station) - story.x()) < 0.05 then
        -- Already there: a click beside it would operate it too.
        way.press()
        frames(2)
    elseif way == TOUCH then
        locks.use_by_touch(station)
    else
        chapter.operate(way, station)
    end
    locks.ready(panel, 20)
end

--- Closes a panel as the way does: its button, or Escape.
function sliding.close(way, panel)
    if way == KEYS then
        key("Escape")
    elseif way == TOUCH then
        touch(panel .. "/CloseButton(Clone)")
    else
        click(panel .. "/CloseButton(Clone)")
    end
    locks.closed(panel)
end

-- The cabinet.

local SHAPES = {[1] = {1, 1}, [2] = {1, 3}, [3] = {1, 2}, [4] = {1, 1}, [5] = {1, 1}, [6] = {1, 2},
    [7] = {2, 1}}
local PITCH = 140 / 540  -- a cell, in world units

local function block(code)
    return sliding.CABINET .. "/Cabinet/Board/Block" .. code
end

--- The first cell of a block, from where it stands on the board (0-based row and column).
function sliding.cell(code)
    local bx, by = position(sliding.CABINET .. "/Cabinet/Board")
    local x, y = position(block(code))
    return math.floor((214 / 540 - (y - by)) / PITCH + 0.5),
        math.floor(((x - bx) + 210 / 540) / PITCH + 0.5)
end

--- The board as it is shown, in the form of CABINET_START.
function sliding.board()
    local cells = {}
    for i = 0, 15 do cells[i] = 0 end
    for code, shape in ipairs(SHAPES) do
        local row, column = sliding.cell(code)
        for r = row, row + shape[1] - 1 do
            for c = column, column + shape[2] - 1 do
                assert(r >= 0 and r < 4 and c >= 0 and c < 4, "block " .. code .. " off the board")
                assert(cells[r * 4 + c] == 0, "blocks " .. code .. " and " .. cells[r * 4 + c]
                    .. " overlap")
                cells[r * 4 + c] = code
            end
        end
    end
    local rows = {}
    for r = 0, 3 do
        rows[#rows + 1] = cells[r * 4] .. cells[r * 4 + 1] .. cells[r * 4 + 2] .. cells[r * 4 + 3]
    end
    return table.concat(rows, "/")
end

--- The animator's state of a block: "still", or the knock of a refused slide ("bumpLeft"...).
function sliding.knock(code)
    return animation(block(code))
end

function sliding.focused_block()
    return tonumber(focused():match("/Block(%d)$"))
end

function sliding.taken(code)
    return active(block(code) .. "/Body/Taken")
end

local KEY_OF = {left = "A", right = "D", up = "W", down = "S"}
local STEP = {left = {-1, 0}, right = {1, 0}, up = {0, 1}, down = {0, -1}}

--- By the keyboard: Tab until the block is in focus.
function sliding.focus_block(code)
    for _ = 1, 8 do
        if sliding.focused_block() == code then
            return
        end
        key("Tab")
        frames(3)
    end
    error("Tab never brought block " .. code .. " into focus")
end

--- By the keyboard, takes a block (E) and leaves it taken.
function sliding.take(code)
    sliding.focus_block(code)
    key("E")
    frames(3)
    assert(sliding.taken(code), "E took block " .. code)
end

--- Pushes a block a cell that way: by the keyboard it is taken first, and stays taken.
function sliding.push(way, code, direction)
    if way == KEYS then
        if not sliding.taken(code) then
            sliding.take(code)
        end
        key(KEY_OF[direction])
    else
        -- The pointer drags the block a cell that way; column 0's blocks never move, and give
        -- the size of a cell on the screen.
        local _, top = screen_position(block(1))
        local _, third = screen_position(block(5))
        local pitch = (top - third) / 2  -- up the screen, whichever way its y runs
        local x, y = screen_position(block(code))
        local step = STEP[direction]
        drag(block(code), x + step[1] * math.abs(pitch), y + step[2] * pitch, 12)
    end
end

--- Slides a block a cell, or knocks it where it cannot go, waits until it has landed, and lets go
--- of it.
function sliding.slide(way, code, direction)
    sliding.push(way, code, direction)
    seconds(0.75)
    wait_for(function() return input_enabled() end, 10)
    if way == KEYS and exists(block(code)) and sliding.taken(code) then
        key("E")
        frames(3)
    end
end

--- Enters the fewest slides, from the first (or the one given) to the last (or the one given).
function sliding.slide_solution(way, from, to)
    for i = from or 1, to or #sliding.CABINET_SOLUTION do
        local move = sliding.CABINET_SOLUTION[i]
        sliding.slide(way, move[1], move[2])
    end
end

-- The stone code.

local function stone(name)
    return sliding.STONES .. "/Wall/Stones/" .. name
end

local function socket(name)
    return sliding.STONES .. "/Wall/" .. name
end

local STONE_NAMES = {"Sun", "Moon", "Star", "Wave", "Peak", "Fish"}

--- The socket that a stone stands on, or nil while it slides between two.
function sliding.socket_of(name)
    local x, y = position(stone(name))
    for _, s in ipairs(sliding.SOCKETS) do
        local sx, sy = position(socket(s))
        if math.abs(sx - x) < 0.02 and math.abs(sy - y) < 0.02 then
            return s
        end
    end
end

--- The stones on the sockets, in the order of SOCKETS, "-" for an empty one.
function sliding.stones()
    local on = {}
    for _, name in ipairs(STONE_NAMES) do
        local s = sliding.socket_of(name)
        assert(s, name .. " stands on no socket")
        assert(not on[s], name .. " and " .. tostring(on[s]) .. " share " .. s)
        on[s] = name
    end
    local shown = {}
    for _, s in ipairs(sliding.SOCKETS) do shown[#shown + 1] = on[s] or "-" end
    return table.concat(shown, " ")
end

--- The sockets that are lit ("o") or dark ("."), in the order of SOCKETS.
function sliding.lit()
    local shown = ""
    for _, s in ipairs(sliding.SOCKETS) do
        shown = shown .. (alpha(socket(s) .. "/Lit") > 0.5 and "o" or ".")
    end
    return shown
end

function sliding.focused_stone()
    local name = focused():match("(%a+)$")
    for _, stone_name in ipairs(STONE_NAMES) do
        if stone_name == name then
            return name
        end
    end
end

--- By the keyboard: the move keys toward the stone, up or down first, until it is in focus.
function sliding.focus_stone(name)
    for _ = 1, 8 do
        local at = sliding.focused_stone()
        if at == name then
            return
        end
        local pressed = "S"
        if at then
            local x, y = position(stone(at))
            local tx, ty = position(stone(name))
            if math.abs(ty - y) > 0.05 then
                pressed = ty > y and "W" or "S"
            else
                pressed = tx > x and "D" or "A"
            end
        end
        key(pressed)
        frames(3)
    end
    error("the move keys never brought " .. name .. " into focus")
end

--- Chooses a stone: by a click, a tap, or the move keys and E.
function sliding.pick(way, name)
    if way == KEYS then
        sliding.focus_stone(name)
        key("E")
    elseif way == TOUCH then
        touch(stone(name))
    else
        click(stone(name))
    end
end

--- Chooses a stone, and waits until it has slid into its socket (or stayed).
function sliding.choose(way, name)
    sliding.pick(way, name)
    frames(4)
    wait_for(function() return input_enabled() and sliding.socket_of(name) ~= nil end, 10)
    seconds(0.4)  -- a socket lights, or goes dark, in 0.3 s
end

function sliding.choose_solution(way, from, to)
    for i = from or 1, to or #sliding.STONES_SOLUTION do
        sliding.choose(way, sliding.STONES_SOLUTION[i])
    end
end

-- The whole round of both, in the way given and in `language` ("English" or "ChineseSimplified");
-- the screenshots end in "_en" or "_zh".

local function picture(name, language)
    screenshot(name .. (language == "English" and "_en" or "_zh"))
end

local function cabinet_round(way, language)
    local CABINET, ROOM = sliding.CABINET, sliding.ROOM
    sliding.open(way, "Cabinet", CABINET)
    picture("cabinet", language)
    assert(sliding.board() == sliding.CABINET_START, sliding.board())
    assert(state(sliding.CABINET_OPEN) == 0)

    -- A slide into the frame is refused: the block knocks against it and the board stays.
    sliding.push(way, 1, "left")
    wait_for(function() return sliding.knock(1) == "bumpLeft" end, 1)
    picture("cabinet_knock", language)
    seconds(0.6)
    assert(sliding.knock(1) == "still")
    if way == KEYS then
        key("E")
        frames(3)
    end
    assert(sliding.board() == sliding.CABINET_START, "refused: " .. sliding.board())

    -- Two slides, and put down half done.
    sliding.slide_solution(way, 1, 2)
    assert(sliding.board() == "1222/0334/5007/6607", sliding.board())
    picture("cabinet_half", language)
    if way == KEYS then
        -- Escape first lets go of a taken block, and only then closes.
        sliding.take(4)
        picture("cabinet_taken", language)
        key("Escape")
        frames(10)
        assert(shown(CABINET) and not sliding.taken(4), "Escape let go of the block")
    end
    sliding.close(way, CABINET)

    -- Reopened, the cabinet is closed again: every opening starts from the board as it was made.
    sliding.open(way, "Cabinet", CABINET)
    assert(sliding.board() == sliding.CABINET_START, "reopened: " .. sliding.board())
    sliding.slide_solution(way, 1, 1)
    sliding.close(way, CABINET)

    -- Through a restart it is still shut; the fewest slides open it.
    locks.save_and_continue(language, ROOM)
    assert(state(sliding.CABINET_OPEN) == 0 and not lamp_lit("Cabinet"))
    sliding.open(way, "Cabinet", CABINET)
    assert(sliding.board() == sliding.CABINET_START, "after a restart: " .. sliding.board())
    sliding.slide_solution(way, 1, 6)
    assert(sliding.board() == "1222/4000/5337/6607", sliding.board())
    picture("cabinet_almost", language)
    sliding.push(way, 2, "down")
    wait_for(function() return animation(CABINET) == "success" end, 5)
    seconds(0.8)
    picture("cabinet_opening", language)
    wait_for(function() return not shown(CABINET) end, 15)
    assert(state(sliding.CABINET_OPEN) == 1, "the cabinet is open")
    assert(story.caption("CabinetOpen") ~= "")
    story.settle()
    assert(lamp_lit("Cabinet"), "its lamp is lit")
    picture("cabinet_lit", language)
end

local function stones_round(way, language)
    local STONES, ROOM = sliding.STONES, sliding.ROOM
    sliding.open(way, "StoneCode", STONES)
    picture("stones", language)
    assert(sliding.stones() == sliding.STONES_START, sliding.stones())
    assert(sliding.lit() == ".......", sliding.lit())

    -- The sun has nowhere to go: both of its neighbours are taken, and nothing moves or waits.
    sliding.choose(way, "Sun")
    assert(sliding.stones() == sliding.STONES_START, "the sun stays: " .. sliding.stones())
    assert(input_enabled())

    -- Six choices: the peak comes home to its socket, which lights; and put down half done.
    sliding.choose_solution(way, 1, 6)
    assert(sliding.stones() == "- Sun Moon Star Peak Fish Wave", sliding.stones())
    assert(sliding.lit() == "....o..", sliding.lit())
    -- The peak is both in focus and home: its focus ring stands outside the lamp ring of its
    -- socket, so that both show, and clear of the socket's plaque.
    local ring = stone("Peak") .. "/Glow"
    assert(active(ring), "the moved stone is in focus")
    local focus, lamp = screen_rect(ring, true), screen_rect(socket("T1") .. "/Lit/Ring", true)
    assert(focus.right - focus.left > lamp.right - lamp.left, "the focus ring hides the lamp ring")
    local plaque = screen_rect(socket("T1") .. "/Lit/Plaque", true)
    local function high(r) return math.max(r.top, r.bottom) end
    local function low(r) return math.min(r.top, r.bottom) end
    assert(high(focus) <= low(plaque) or low(focus) >= high(plaque), "the focus ring hides the plaque")
    picture("stones_half", language)
    sliding.close(way, STONES)

    -- Reopened, the stones stand where the wall's maker set them, and none is lit.
    sliding.open(way, "StoneCode", STONES)
    assert(sliding.stones() == sliding.STONES_START, "reopened: " .. sliding.stones())
    assert(sliding.lit() == ".......", sliding.lit())
    sliding.close(way, STONES)

    -- Through a restart, the eleven choices open it.
    locks.save_and_continue(language, ROOM)
    assert(state(sliding.STONES_OPEN) == 0 and not lamp_lit("StoneCode"))
    sliding.open(way, "StoneCode", STONES)
    assert(sliding.stones() == sliding.STONES_START, "after a restart: " .. sliding.stones())
    sliding.choose_solution(way, 1, 10)
    -- The last stone home: every socket that holds a stone lights, the seal turns, and the wall
    -- takes no input until it reports.
    sliding.pick(way, "Fish")
    wait_for(function() return sliding.socket_of("Fish") == "T3" end, 5)
    seconds(1.2)
    assert(sliding.stones() == sliding.STONES_SOLVED, sliding.stones())
    assert(sliding.lit() == "ooooo.o", sliding.lit())
    assert(shown(STONES) and not input_enabled())
    picture("stones_open", language)
    wait_for(function() return not shown(STONES) end, 15)
    assert(state(sliding.STONES_OPEN) == 1, "the stone code is open")
    assert(story.caption("StoneCodeOpen") ~= "")
    story.settle()
    assert(lamp_lit("StoneCode"), "its lamp is lit")
end

--- Both puzzles, each opened from the room, refused, left half done, reopened, carried through a
--- restart and solved; their lamps stay lit through another.
function sliding.play(way, language)
    window(1600, 900)  -- the game's window takes 80 % of it: 1280 x 720
    system_language(language)
    sliding.to_the_room(way)
    picture("room", language)
    sliding.walk_the_stations(way)
    cabinet_round(way, language)
    stones_round(way, language)
    locks.save_and_continue(language, sliding.ROOM)
    assert(state(sliding.CABINET_OPEN) == 1 and state(sliding.STONES_OPEN) == 1)
    assert(lamp_lit("Cabinet") and lamp_lit("StoneCode"), "the lamps stay lit")
    picture("room_lit", language)
end

return sliding
