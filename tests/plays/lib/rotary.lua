-- The steps that the plays of the turning locks share: the ring door lock in the Workshop's
-- mechanism room, and under the headland the stone elevator's slab and the stone door's dial.
local cellar = require("lib.cellar")
local locks = require("lib.locks")
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local rotary = {
    ROOM = 1042, MINE_FOOT = 1057,
    LOCK = "GeneralDoorLock", ELEVATOR = "StoneElevator", DIAL = "UndergroundDoor",
    LOCK_OPEN = 1078403, SLAB_UP = 1085401, DOOR_OPEN = 1053401,
    KEYSTONE = 1091201, LANTERN_QUEST = 1084201,
    -- The rings' angles as the template sets them, and the dial's steps (the centre first).
    RINGS_AT_FIRST = "20 200 100", DIAL_AT_FIRST = "0323020", DIAL_ANSWER = "2101102",
    -- The stone elevator's shortest way: Start's channel upright, the fork towards both lamps.
    ELEVATOR_TURNS = {{"Start", 1}, {"Fork", 2}, {"LampSide", 1}, {"Bend", 2}, {"LampTop", 3}},
}

-- The ring door lock ---------------------------------------------------------------------------

function rotary.lock_part(name)
    return rotary.LOCK .. "/Lock/" .. name
end

--- The three rings' angles, whole degrees, as "20 200 100".
function rotary.rings()
    local shown = {}
    for i = 1, 3 do
        shown[i] = string.format("%d", math.floor(angle(rotary.lock_part("Dial/Ring" .. i)) + 0.5))
    end
    return table.concat(shown, " ")
end

--- What the lock's door plays: "New State" at first, "wrong" and "wrong_def" after a wrong try.
function rotary.door()
    return animation(rotary.LOCK .. "/Lock", 1)
end

--- Whether both bolts show that a ring holds them.
function rotary.jammed()
    return active(rotary.lock_part("BoltTop/Jammed")) and active(rotary.lock_part("BoltBottom/Jammed"))
end

--- The sprite of a ring: its normal look, or its light one while a gear that turns it has the focus.
function rotary.ring_look(i)
    return sprite(rotary.lock_part("Dial/Ring" .. i))
end

--- Waits until every ring is at rest (they coast for up to 1.2 s after a turn).
function rotary.rings_rest()
    local last = rotary.rings()
    local since = now()
    wait_for(function()
        local seen = rotary.rings()
        if seen ~= last then
            last, since = seen, now()
        end
        return now() - since > 0.5
    end, 10)
end

--- From a new game through the lock hall's last doorway into the mechanism room.
function rotary.to_the_room(use_door)
    locks.to_the_hall()
    if use_door then
        use_door("MechanismsDoor")
        wait_for(function() return level() == rotary.ROOM end, 20)
        story.settle()
    else
        story.go_through("MechanismsDoor", rotary.ROOM)
    end
end

-- Under the headland ---------------------------------------------------------------------------

function rotary.stone(name)
    return rotary.ELEVATOR .. "/Wall/Stones/" .. name
end

function rotary.disc(name)
    return rotary.DIAL .. "/Door/Dial/" .. name
end

--- From anywhere in play to chapter 102 by chapter select, and down the cage to the foot of the
--- mine by the console: the shaft's first words read, and the keystone, which the keeper's diary
--- gives in the story, in the bag.
function rotary.to_the_mine_foot(way)
    cellar.way = way or cellar.KEYS
    start.unlock_console()
    start.command("chapter.unlock 102")
    story.leave()
    cellar.from_chapter_select()
    cellar.talk_through()
    story.settle()
    start.command("teleport_1 " .. rotary.MINE_FOOT .. " Cage")
    wait_for(function() return level() == rotary.MINE_FOOT end, 30)
    cellar.talk_through()
    story.settle()
    start.command("item.gain " .. rotary.KEYSTONE)
    assert(items(rotary.KEYSTONE) == 1)
end

local function last_name(path)
    return path:match("([^/]+)$") or ""
end

--- Moves a panel's focus by the direction keys (WASD) onto the object at `path`, by where the two
--- stand on the screen. `press` presses a key named as the keyboard has it (`key` if not given).
function rotary.steer(path, first_key, press)
    press = press or key
    if focused() == "" then
        press(first_key or "S")
        frames(4)
    end
    -- Along the farther axis first; where that leads nowhere or back where it has been, along the
    -- other.
    local visits = {}
    for _ = 1, 16 do
        if last_name(focused()) == last_name(path) then
            return
        end
        local from = focused()
        visits[from] = (visits[from] or 0) + 1
        local ax, ay = screen_position(from)
        local tx, ty = screen_position(path)
        local dx, dy = tx - ax, ty - ay
        local across = math.abs(dx) > math.abs(dy)
        if visits[from] % 2 == 0 then across = not across end
        if across and math.abs(dx) < 1 then across = false end
        if not across and math.abs(dy) < 1 then across = true end
        if across then
            press(dx > 0 and "D" or "A")
        else
            press(dy > 0 and "W" or "S")
        end
        frames(4)
    end
    error("the focus did not reach " .. path .. ": it is on " .. focused())
end

--- The angles of the elevator's stones that its shortest way turns, as "270 0 90 0 90".
function rotary.stones()
    local shown = {}
    for i, turn in ipairs(rotary.ELEVATOR_TURNS) do
        shown[i] = string.format("%d", math.floor(angle(rotary.stone(turn[1])) + 0.5) % 360)
    end
    return table.concat(shown, " ")
end

--- Whether light runs through a stone of the elevator.
function rotary.lit(name)
    return active(rotary.stone(name) .. "/Light")
end

--- The stone elevator: it takes the keystone and is turned its shortest way, and the slab rises
--- into the roof. By the keys, unless `use` walks up to a thing and uses it and `press` presses a
--- stone by its name (as a finger does), or `hit` presses a key named as the keyboard has it.
--- `picture`, if given, names the screenshot of both lamps lit.
function rotary.raise_slab(use, press, hit, picture)
    (use or story.operate)("StoneLift")
    locks.ready(rotary.ELEVATOR)
    assert(items(rotary.KEYSTONE) == 0 and active(rotary.stone("Lock")), "the keystone is set")

    assert(not rotary.lit("Start"), "the light runs across the first stone, not up it")
    for _, turn in ipairs(rotary.ELEVATOR_TURNS) do
        if not press then
            rotary.steer(rotary.stone(turn[1]), "S", hit)
        end
        for _ = 1, turn[2] do
            if press then
                press(rotary.stone(turn[1]))
            else
                (hit or key)("E")
            end
            seconds(0.7)
        end
    end
    assert(rotary.lit("LampTop") and rotary.lit("LampSide"), "both lamps lit")
    if picture then screenshot(picture) end
    wait_for(function() return not shown(rotary.ELEVATOR) and state(rotary.SLAB_UP) == 1 end, 10)
    story.caption("SlabRaised")
    story.settle()
    assert(not active("StoneLift"), "the slab is up in the roof")
end

--- The dial's seven discs, the centre first, as the steps that their turns show: "0323020".
function rotary.dial()
    local steps = {}
    local function step(name, size)
        local turns = math.floor(-angle(rotary.disc(name)) / size + 0.5)
        return tostring(turns % (360 // size))
    end
    steps[1] = step("Centre", 60)
    for k = 1, 6 do
        steps[k + 1] = step("Disc" .. k, 90)
    end
    return table.concat(steps)
end

--- The lamps of the centre's six faces, "o" where a face agrees with its outer disc.
function rotary.lamps()
    local shown = ""
    for f = 0, 5 do
        shown = shown .. (active(rotary.disc("Centre/Lamp" .. f .. "/On")) and "o" or ".")
    end
    return shown
end

--- The talk as the stone door rolls aside, from its first line (which holds `words`) to its end.
function rotary.door_talk(words, advance)
    talk.wait_line(words, 20)
    for _ = 1, 3 do
        seconds(4)
        advance()
    end
    talk.over()
end

--- Works a disc of the dial with `pointer` (click or touch; it takes the focus and so turns the
--- disc) as often as asked, each turn ended before the next.
function rotary.turn_disc(pointer, name, times)
    for _ = 1, times or 1 do
        pointer(rotary.disc(name))
        seconds(1.5)
    end
end

return rotary
