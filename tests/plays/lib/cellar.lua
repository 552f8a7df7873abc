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

local KEYS = {up = "W", down = "S", left = "A", right = "D"}

--- How the player steers: `KEYS` by default, or the pad.
cellar.by_pad = false

local function hold(direction)
    if cellar.by_pad then
        local x = direction == "left" and -1 or direction == "right" and 1 or 0
        local y = direction == "up" and 1 or direction == "down" and -1 or 0
        stick(x, y)
    else
        key_down(KEYS[direction])
    end
end

local function release(direction)
    if cellar.by_pad then
        stick(0, 0)
    else
        key_up(KEYS[direction])
    end
end

function cellar.press()
    if cellar.by_pad then pad("South") else key("E") end
end

function cellar.switch()
    if cellar.by_pad then pad("LeftShoulder") else key("C") end
end

--- Of an object, or of the role that the player steers.
function cellar.where(what)
    local x, y = position(what or box_role())
    return x, y
end

--- Holds one direction until the role, or `watched`, has passed a line along that axis.
function cellar.push(direction, goal, watched)
    local axis = (direction == "left" or direction == "right") and 1 or 2
    local sign = (direction == "right" or direction == "up") and 1 or -1
    local function at()
        local p = {cellar.where(watched)}
        return p[axis]
    end
    hold(direction)
    wait_for(function() return (goal - at()) * sign <= 0.02 end, 20)
    release(direction)
    frames(3)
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
        if input_enabled() then cellar.press() end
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

--- From chapter select of a profile that has finished chapter 101, to the cove by its card.
function cellar.from_chapter_select()
    menus.start_button("Chapters")
    key("Return")
    menus.wait_shown("ChapterPanel")
    menus.steer_to("ChapterPanel/UnderTheHeadland", "D")
    screenshot("chapter_select")
    key("Return")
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

--- The stair foot: the statue right along the floor and up onto the slab, which raises the first
--- gate after its hold.
function cellar.first_room()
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

return cellar
