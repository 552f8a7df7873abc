-- The first chapter's route from the quay to the credits, in steps that the plays of the chapter
-- share. Each step takes the way of playing it (`chapter.KEYS`, `chapter.MOUSE`): the walking and
-- the confirm key are the keyboard's either way; the mouse clicks what can be clicked.
local story = require("lib.story")
local talk = require("lib.talk")
local x, near, BRASK, VELMOR = story.x, story.near, story.BRASK, story.VELMOR

local chapter = {
    KEYS = "keys", MOUSE = "mouse",
    LIGHTHOUSE = 1014, LAMP_ROOM = 1015,
    SAFE_OPEN = 1004, DOOR_UNLOCKED = 1005, GRATE_UP = 1006, LAMP_LIT = 1007,
    SPARE_KEY = 9,
    SAFE = "LighthouseSafe",
    -- The archives' entries that lie off the path, one in each room.
    FINDS = {61, 62, 63, 64, 65},
}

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
function chapter.find(thing, line)
    story.operate(thing)
    chapter.see(line or thing)
end

--- Chooses an item in the items panel that a use has opened, by its title.
function chapter.choose_item(title)
    wait_for(function() return shown("ItemTabPanel") and input_enabled() end, 10)
    seconds(0.6)
    for _ = 1, 8 do
        if text("ItemTabPanel/Frame/About/Title") == title then
            break
        end
        key("D")
        frames(4)
    end
    assert(text("ItemTabPanel/Frame/About/Title") == title, text("ItemTabPanel/Frame/About/Title"))
    screenshot("use_" .. title:lower():gsub(" ", "_"))
    key("E")
    wait_for(function() return not shown("ItemTabPanel") end, 5)
end

--- The quay: the matches, and the bottle by the chandler's.
function chapter.quay(way)
    story.take_matches()
    chapter.find("Bottle")
    screenshot("quay_bottle")
end

--- The inn: the hook by the door, Brask by the fire, and his lever.
function chapter.inn(way)
    story.go_through("InnDoor", story.INN)
    chapter.find("Hook")
    story.use(x(BRASK) - 0.4)
    assert(state(story.BRASK_JOINED) == 1)
    story.switch_to(BRASK)
    story.operate(x("Lever") - 0.2)
    story.settle()
    assert(state(story.WINCH_WORKED) == 1)
    screenshot("inn")
    story.go_through("Door", story.QUAY)
    story.switch_to(VELMOR)
end

--- The breakwater: the bridge comes down, the door is locked, and the safe gives the spare key.
function chapter.breakwater(way)
    story.go_through("ToBreakwater", story.BREAKWATER)
    key_down("D")
    wait_for(function() return not input_enabled() end)
    key_up("D")
    story.settle()
    story.operate("LighthouseDoor")
    story.caption("Spare")
    screenshot("spare_key_hint")
    story.settle()
    assert(state(story.DOOR_TRIED) == 1)

    story.operate("LionSafe")
    wait_for(function() return shown(chapter.SAFE) and input_enabled() end, 10)
    seconds(0.8)
    screenshot("lighthouse_safe")
    for _, button in ipairs({"A", "B", "C"}) do
        local path = chapter.SAFE .. "/Safe/Buttons/" .. button
        if way == chapter.MOUSE then
            click(path)
        else
            -- The buttons stand in a row; the focus starts on the first, C.
            while focused() ~= path do
                key("D")
                frames(4)
            end
            key("E")
        end
        seconds(0.8)
    end
    wait_for(function() return shown("ItemTipsPanel") and input_enabled() end, 15)
    seconds(1)
    screenshot("spare_key")
    key("E")
    story.settle()
    assert(state(chapter.SAFE_OPEN) == 1 and items(chapter.SPARE_KEY) == 1)

    chapter.find("Feather")
    story.operate("LighthouseDoor")
    chapter.choose_item("Spare key")
    story.caption("Unlocked")
    wait_for(function() return level() == chapter.LIGHTHOUSE end, 20)
    assert(items(chapter.SPARE_KEY) == 0 and state(chapter.DOOR_UNLOCKED) == 1)
end

--- The tower: up the ladder together; the crank, too stiff for Velmor, turned by Brask; over the
--- gap alone, and up the stair.
function chapter.tower(way)
    chapter.see("Rotten", "tower")
    story.operate("Ladder")
    wait_for(function() return near(y(VELMOR), 1.2, 0.03) and near(y(BRASK), 1.2, 0.03) end, 20)
    story.settle()

    story.operate(x("Crank") - 0.2)
    story.caption("Stiff")
    wait_for(function() return alpha("GamePanel/Tips/Tips1") > 0.9 end, 5)
    screenshot("switch_tip")
    story.settle()
    assert(state(chapter.GRATE_UP) == 0)

    story.switch_to(BRASK)
    story.walk_to(x("Crank") - 0.2)
    seconds(0.6)
    key("E")
    wait_for(function() return shown("QTEPanel") end, 10)
    seconds(0.5)
    screenshot("crank")
    for _ = 1, 60 do
        if not shown("QTEPanel") then
            break
        end
        key("Space")
        seconds(0.15)
    end
    chapter.see("Raised", "grate_up")
    assert(state(chapter.GRATE_UP) == 1)

    story.switch_to(VELMOR)
    story.operate("Jump")
    wait_for(function() return near(x(VELMOR), 4.7, 0.05) end, 10)
    chapter.see("TooWide", "parted")
    assert(y(BRASK) > 1.1 and x(BRASK) < 3.7, "Brask stays on the lower gallery")
    chapter.find("Spyglass")
    story.operate(x("Stairs") - 0.15)
    wait_for(function() return level() == chapter.LAMP_ROOM end, 20)
end

--- The lamp room: the keeper, the lamp lit with the matches, and the credits.
function chapter.lamp_room(way)
    talk.read("Who's there")
    screenshot("keeper")
    for _, words in ipairs({"out since dusk", "rotten step", "damp"}) do
        key("E")
        talk.read(words)
    end
    key("E")
    wait_for(talk.choosing)
    seconds(0.4)
    screenshot("keeper_answers")
    -- Brask first, which is asked once; then the matches.
    if way == chapter.MOUSE then
        click(talk.answer(2))
    else
        key("S")
        frames(2)
        key("E")
    end
    talk.read("old bear")
    key("E")
    talk.read("damp")
    key("E")
    wait_for(talk.choosing)
    seconds(0.4)
    assert(#talk.answers() == 1, "the answer about Brask is given once")
    if way == chapter.MOUSE then
        click(talk.answer(1))
    else
        key("E")
    end
    talk.read("wick is fresh")
    key("E")
    talk.read("boats are still out")
    key("E")
    talk.over()
    story.settle()

    chapter.find("Log")
    story.operate("Lamp")
    chapter.choose_item("Matches")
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
    if way == chapter.MOUSE then
        click("ThanksPanel/Frame/Footer/Back")
    else
        key("E")
    end
    wait_for(function() return shown("StartPanel") and input_enabled() end, 30)
end

return chapter
