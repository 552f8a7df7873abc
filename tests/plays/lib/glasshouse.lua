-- The keeper's glasshouse and the steps of its plant game: walking the gardener over the floor,
-- using the item in hand on what she faces, and the bag, whose cells and menus take the mouse.
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local glasshouse = {
    LEVEL = 1052, SAVE_POINT = 1052, QUEST = 1082201,
    BAG = "GameBagPanel",
    -- The sack holds, in this order: cress seed, bean seed, the can, bean pods, twine, a pot shard.
    CRESS = 0, BEANS = 1, CAN = 2, PODS = 3, TWINE = 4, SHARD = 5,
    -- The names that the bag shows, by language.
    NAMES = {
        English = {shard = "A pot shard", beans = "Bean seed", cress = "Cress seed",
                   can = "The keeper's watering can"},
        ChineseSimplified = {shard = "花盆碎片", beans = "豆种", cress = "水芹种子", can = "守塔人的水壶"},
    },
    -- Where the side door lets out, and the state that the tending sets.
    COVE = 1051, COVE_SAVE = 1051, TENDED = 1082401,
}
local BAG = glasshouse.BAG

--- The ways of playing: the keys, with the mouse for the bag's cells; the pad's stick and buttons;
--- a finger on a phone's stick and buttons. Directions are named by the keys that walk them.
local STEPS = {W = {0, 1}, S = {0, -1}, A = {-1, 0}, D = {1, 0}}

local KEYS = {name = "keys"}
--- By a key's name, or by a lean as a stick's (the key of its direction); a release without a
--- name lets go of the key last held.
function KEYS.hold(k, dy)
    if type(k) == "number" then
        k = k > 0 and "D" or k < 0 and "A" or dy > 0 and "W" or "S"
    end
    KEYS.held = k
    key_down(k)
end
function KEYS.release(k) key_up(k or KEYS.held) end
function KEYS.use() key("E") end
function KEYS.advance() key("Return") end
function KEYS.bag() key("Tab") end
--- A place of the bar, counted from 0, by its number key.
function KEYS.place(i) key(tostring((i + 1) % 10)) end
glasshouse.KEYS = KEYS

--- A direction by the key that walks it, or as a stick's lean.
local function lean_of(dx, dy)
    if type(dx) == "string" then
        return STEPS[dx][1], STEPS[dx][2]
    end
    return dx, dy
end

-- A pad: the left stick walks, the right one aims, the bottom button uses, the select button opens
-- the bag as Tab does, the start button the menu as Esc does, and the left shoulder steps along the
-- bar. A finger on a phone: the HUD's stick and hand, the bar's own bag button, taps on the bag and
-- the bar; the satchel opens the menu.
local PAD = {name = "pad"}
function PAD.hold(dx, dy) stick(lean_of(dx, dy)) end
function PAD.release() stick(0, 0) end
function PAD.use() pad("South") end
PAD.advance = PAD.use
function PAD.bag() pad("Select") end
function PAD.menu() pad("Start") end
function PAD.next_place() pad("LeftShoulder") end
glasshouse.PAD = PAD

local TOUCH = {name = "touch"}
function TOUCH.hold(dx, dy)
    dx, dy = lean_of(dx, dy)
    local sx, sy = screen_position("GamePanel/Touch/Stick")
    touch_down(sx, sy)
    touch_move(sx + dx * 80, sy + dy * 80)
end
function TOUCH.release() touch_up() end
function TOUCH.use() touch("GamePanel/Touch/Use") end
function TOUCH.advance()
    wait_for(function() return not active("MainGame/Canvas/UiRoot/ClickBlock(Clone)") end, 5)
    touch(talk.PANEL .. "/Stage/Box")
end
function TOUCH.bag() touch(glasshouse.BAG .. "/Bar/Open") end
function TOUCH.menu() touch("GamePanel/Touch/Option") end
function TOUCH.place(i) touch(glasshouse.shortcut(i)) end
glasshouse.TOUCH = TOUCH

glasshouse.way = KEYS

--- Pictures are named for the window that they are taken in, which each run sets.
glasshouse.size = ""
local function shot(name)
    screenshot(name .. glasshouse.size)
end

function glasshouse.x() return (position("Gardener")) end
function glasshouse.y()
    local _, y = position("Gardener")
    return y
end

--- Holds a key until the condition holds.
local function hold(k, condition)
    glasshouse.way.hold(k)
    wait_for(condition, 6)
    glasshouse.way.release(k)
    frames(6)
end

--- Holds a key until the gardener stops against something.
function glasshouse.hold_until_still(k)
    local before
    glasshouse.way.hold(k)
    wait_for(function()
        local x, y = position("Gardener")
        local still = before and math.abs(x - before[1]) + math.abs(y - before[2]) < 0.001
        before = {x, y}
        return still
    end, 4)
    glasshouse.way.release(k)
    frames(6)
end

--- Walks along the floor to an x, then, when asked, up against the bed or the pipe there.
function glasshouse.walk_to(x, face)
    local at = glasshouse.x()
    if x > at + 0.03 then
        hold("D", function() return glasshouse.x() >= x end)
    elseif x < at - 0.03 then
        hold("A", function() return glasshouse.x() <= x end)
    end
    if face == "up" then
        glasshouse.hold_until_still("W")
    end
end

--- Whether the tile shows that hint ("Plant", "Water", "Harvest", "PickUp", "Fill", "Tap").
function glasshouse.hint(tile, kind)
    return active(tile .. "/Hint" .. kind .. "(Clone)")
end

function glasshouse.use()
    glasshouse.way.use()
    seconds(0.8)
end

--- From the level's first frame through Edric's talk.
function glasshouse.arrive()
    wait_for(function() return level() == glasshouse.LEVEL end, 40)
    wait_for(talk.open, 10)
    while shown(talk.PANEL) do
        seconds(0.7)
        if input_enabled() then glasshouse.way.advance() end
        frames(2)
    end
    wait_for(function() return input_enabled() end, 5)
    seconds(1)
end

function glasshouse.open_bag()
    key("Tab")
    seconds(0.6)
    assert(active(BAG .. "/Up"), "the bag is open")
end

function glasshouse.close_bag()
    key("Tab")
    seconds(0.5)
    assert(not active(BAG .. "/Up"), "the bag is shut")
end

function glasshouse.cell(i) return BAG .. "/Up/Grid/C" .. i end
function glasshouse.shortcut(i) return BAG .. "/Bar/Slots/S" .. i end

--- The count that a cell shows, as "x3", or "" when it is empty.
function glasshouse.count(i) return text(glasshouse.cell(i) .. "/Count") end

function glasshouse.filled() return text(BAG .. "/Up/Count/Number") end

--- Puts the item of a cell on a place of the bar, by its menu; `name` takes a screenshot while the
--- bar waits for the place.
function glasshouse.equip(cell, place, name)
    click(glasshouse.cell(cell))
    seconds(0.3)
    local menu = active(BAG .. "/Menu/Three") and "Three" or "Two"
    click(BAG .. "/Menu/" .. menu .. "/Equip")
    seconds(0.3)
    assert(active(BAG .. "/Bar/Choose"), "the bar waits for a place")
    if name then shot(name) end
    click(glasshouse.shortcut(place))
    seconds(0.3)
    assert(not active(BAG .. "/Bar/Choose"))
end


--- Leans the way's stick until the condition holds.
local function lean(way, dx, dy, condition)
    way.hold(dx, dy)
    wait_for(condition, 6)
    way.release()
    frames(6)
end

--- Leans until the gardener stops against something.
function glasshouse.lean_until_still(way, dx, dy)
    local before
    lean(way, dx, dy, function()
        local x, y = position("Gardener")
        local still = before and math.abs(x - before[1]) + math.abs(y - before[2]) < 0.001
        before = {x, y}
        return still
    end)
end

--- As walk_to, by the way's stick.
function glasshouse.walk_by(way, x, face)
    local at = glasshouse.x()
    if x > at + 0.03 then
        lean(way, 1, 0, function() return glasshouse.x() >= x end)
    elseif x < at - 0.03 then
        lean(way, -1, 0, function() return glasshouse.x() <= x end)
    end
    if face == "up" then
        glasshouse.lean_until_still(way, 0, 1)
    end
end

--- As arrive, going on through the talk by the way's own press.
function glasshouse.arrive_by(way)
    wait_for(function() return level() == glasshouse.LEVEL end, 40)
    wait_for(talk.open, 10)
    while shown(talk.PANEL) do
        way.advance()
        seconds(0.7)
    end
    wait_for(function() return input_enabled() end, 5)
    seconds(1)
end

function glasshouse.use_by(way)
    way.use()
    seconds(0.8)
end

--- As pick_up_sack, by the way's stick and press.
function glasshouse.pick_up_sack_by(way)
    glasshouse.walk_by(way, 1.55)
    assert(glasshouse.hint("Sack", "PickUp"), "the sack's hint")
    glasshouse.use_by(way)
    assert(not exists("Sack"), "the sack is picked up")
end

local cell, count, equip, use = glasshouse.cell, glasshouse.count, glasshouse.equip, glasshouse.use
local walk_to, hint = glasshouse.walk_to, glasshouse.hint

--- The keeper's sack, faced and picked up: its six items go into the bag.
function glasshouse.pick_up_sack()
    walk_to(1.55)
    assert(hint("Sack", "PickUp"), "the sack's hint")
    use()
    assert(not exists("Sack"), "the sack is picked up")
end

--- With nothing useful in hand, the standpipe's tap turns on, and off again.
function glasshouse.turn_the_tap()
    walk_to(5.0, "up")
    assert(hint("Pipe", "Tap"), "the pipe offers its tap")
    use()
    assert(active("Pipe/Stream"), "the tap runs")
    shot("tap")
    use()
    assert(not active("Pipe/Stream"), "the tap is shut")
end

--- Opens the bag, reads the shard's card, and puts the cress seed and the can on the bar.
function glasshouse.stock_the_bar(language)
    glasshouse.open_bag()
    assert(glasshouse.filled() == ":6/30", glasshouse.filled())
    assert(count(glasshouse.CRESS) == "x2" and count(glasshouse.CAN) == "x1")
    click(cell(glasshouse.SHARD))
    seconds(0.3)
    local name = text(BAG .. "/Down/Name")
    assert(name == glasshouse.NAMES[language].shard, name)
    shot("bag")
    click(cell(20))   -- an empty cell shuts the menu that the click opened
    seconds(0.3)
    assert(not active(BAG .. "/Menu/Two") and not active(BAG .. "/Menu/Three"))
    equip(glasshouse.CRESS, 0)
    assert(active(cell(glasshouse.CRESS) .. "/Equipped"))
    equip(glasshouse.CAN, 1, "choose")
    shot("bar")
    glasshouse.close_bag()
end

--- Sows the cress in the middle bed, fills the can at the standpipe, waters the bed and cuts the
--- cress with nothing in hand.
function glasshouse.sow_water_and_cut()
    key("1")
    walk_to(2.0, "up")
    assert(hint("Beds/Bed2", "Plant"), "the bed offers to plant what is in hand")
    shot("aim")
    use()
    assert(exists("Beds/Bed2/Plant/Cress(Clone)"), "the cress is sown")
    assert(count(glasshouse.CRESS) == "x1", "one seed is sown")

    wheel(-1)   -- towards the player: the next place, the can
    seconds(0.2)
    walk_to(5.0, "up")
    assert(hint("Pipe", "Fill"))
    use()
    shot("filling")
    seconds(2.2)
    assert(not active("Pipe/Stream"), "the tap shuts when the can is full: " .. animation("Pipe"))

    walk_to(2.0, "up")
    assert(hint("Beds/Bed2", "Water"))
    use()
    seconds(1)
    key("3")
    seconds(0.4)
    assert(hint("Beds/Bed2", "Harvest"))
    -- The quest list lies over the stone beside the glass, clear of the room's things: it has no
    -- need to fade for a bed's hint.
    assert(alpha("GamePanel/Quests/Board/Sheet/List") > 0.99, "the hint is clear of the quest list")
    use()
    seconds(1.2)
    assert(not exists("Beds/Bed2/Plant/Cress(Clone)"), "the cress is cut")
    shot("harvested")
end

--- Sorts the bag, sets the shard down in the discard mode (where an empty cell asks nothing), and
--- picks up the bundle that it makes on the floor.
function glasshouse.sort_and_set_down(language)
    -- By the hint beside the bar, this time.
    click(BAG .. "/Bar/Open")
    seconds(0.6)
    assert(active(BAG .. "/Up"), "the hint opens the bag")
    click(BAG .. "/Up/Tools/Sort")
    seconds(0.3)
    local shard
    for i = 0, 5 do
        click(cell(i))
        seconds(0.2)
        if text(BAG .. "/Down/Name") == glasshouse.NAMES[language].shard then
            shard = i
            break
        end
    end
    assert(shard == 5, "sorted by kind, the shard, which has none, comes last")
    click(cell(20))
    seconds(0.2)
    click(BAG .. "/Up/Tools/Discard")
    seconds(0.3)
    click(cell(15))
    seconds(0.3)
    assert(not active(BAG .. "/DiscardCount"), "an empty cell asks nothing")
    click(cell(shard))
    seconds(0.3)
    assert(active(BAG .. "/DiscardCount"), "the discard asks how many")
    shot("discard")
    click(BAG .. "/DiscardCount/Buttons/All")
    seconds(0.3)
    assert(glasshouse.filled() == ":5/30", glasshouse.filled())
    click(BAG .. "/Up/Tools/Discard")
    seconds(0.2)
    glasshouse.close_bag()

    assert(exists("Bundle(Clone)"), "the shard lies on the floor")
    -- It lies on the whole unit below and behind her: she goes down to its row, then against it.
    local bundle_x = position("Bundle(Clone)")
    glasshouse.hold_until_still("S")
    walk_to(bundle_x + 0.6)
    glasshouse.hold_until_still(bundle_x < glasshouse.x() and "A" or "D")
    shot("bundle")
    use()
    assert(not exists("Bundle(Clone)"), "the bundle is picked up")
end

--- Saves and leaves by the menu, which Esc opens here (Tab is the bag's), restarts, and continues:
--- the glasshouse stands as it was left, its sack picked up and the bag as it was, and the talk is
--- not repeated. (A game that has come this far has found something for the archives, which the
--- start menu's Continue asks for: the console stands in for it here.)
function glasshouse.leave_and_continue(desktop)
    start.unlock_console()
    start.command("archives.unlock_item 1")
    key("Escape")
    wait_for(function() return shown("TabPanel") and input_enabled() end, 5)
    assert(not active(BAG .. "/Up"), "the menu, not the bag")
    seconds(0.5)
    shot("menu")
    click("TabPanel/Frame/Buttons/Leave")
    wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 5)
    seconds(0.4)
    click("ConfirmPanel/Frame/Answers/Yes")
    wait_for(function() return shown("StartPanel") and input_enabled() end, 20)
    assert(saves()[#saves()].save_point == 3, "leaving saves at its own save point")
    restart()
    window(desktop[1], desktop[2])
    glasshouse.size = "_" .. desktop[1]
    story.start_menu()
    assert(focused():match("Continue"), focused())
    key("Return")
    wait_for(function() return level() == glasshouse.LEVEL end, 40)
    story.settle()
    assert(not active("Sack"), "the keeper's sack stays picked up")
    assert(not shown(talk.PANEL), "the talk is not repeated")
    shot("continued")
    glasshouse.open_bag()
    -- Six again: the shard was picked up off the floor.
    assert(glasshouse.filled() == ":6/30", glasshouse.filled())
    assert(count(glasshouse.CRESS) ~= "" and text(glasshouse.shortcut(0) .. "/Count") == "x1",
           "the bar keeps the last cress seed")
    shot("bag_again")
    glasshouse.close_bag()
end

--- The menu, by the way's own key: a pad's start button and a phone's satchel, since the select
--- button is the bag's here, as Tab is.
function glasshouse.menu_and_back()
    local way = glasshouse.way
    way.menu()
    wait_for(function() return shown("TabPanel") and input_enabled() end, 5)
    seconds(0.5)
    shot("menu_" .. way.name)
    if way == PAD then
        pad("East")
    else
        touch(60, 540)
    end
    wait_for(function() return not shown("TabPanel") end, 5)
    story.settle()
end

--- After a restart, Continue from the start menu, into that level.
function glasshouse.continue_into(level_id)
    restart()
    story.start_menu()
    assert(focused() == "StartPanel/Continue", focused())
    key("Return")
    wait_for(function() return level() == level_id end, 40)
    story.settle()
end

--- Chapter 102 goes on from the cellars' steps into the glasshouse: Edric's talk, the quest and the
--- glasshouse's save. A restart and Continue come back to it as it was saved, the cellars' quest
--- done and the glasshouse's open; the keeper's sack is picked up.
function glasshouse.from_the_cellar(way)
    glasshouse.way = way
    glasshouse.arrive()
    local function only_the_glasshouse_quest()
        local open = quests()
        return #open == 1 and open[1].id == glasshouse.QUEST
    end
    assert(only_the_glasshouse_quest(), "the cellars' quest is done, the glasshouse's open")
    assert(saves()[#saves()].save_point == glasshouse.SAVE_POINT and saves()[#saves()].chapter == 102)
    shot("arrival_" .. way.name)
    glasshouse.continue_into(glasshouse.LEVEL)
    assert(not shown(talk.PANEL), "the talk is not repeated")
    assert(only_the_glasshouse_quest(), "Continue keeps the quests as they were saved")
    shot("continued_" .. way.name)
    glasshouse.pick_up_sack()
end

--- The bag's cell that holds the item of that name, found by reading each card; the menu that
--- the clicks open is shut again.
local function find_cell(name)
    for i = 0, 9 do
        click(cell(i))
        seconds(0.2)
        if text(BAG .. "/Down/Name") == name then
            click(cell(20))
            seconds(0.2)
            return i
        end
    end
    error("no cell holds " .. name)
end

--- Puts the item of that name on a place of the bar, by the bag that the way opens.
local function bar_by(way, name, place)
    way.bag()
    seconds(0.6)
    assert(active(BAG .. "/Up"), "the bag is open")
    local i = find_cell(name)
    if active(cell(i) .. "/Equipped") then
        -- Its menu offers to take it off the bar, not to put it on.
        click(cell(i))
        seconds(0.3)
        click(BAG .. "/Menu/" .. (active(BAG .. "/Menu/Three") and "Three" or "Two") .. "/TakeOff")
        seconds(0.3)
        assert(not active(cell(i) .. "/Equipped"), "taken off the bar")
    end
    equip(i, place)
    way.bag()
    seconds(0.5)
    assert(not active(BAG .. "/Up"), "the bag is shut")
end

--- The tending carried to its end by the way: beans sown in the outer beds from the bar's fourth
--- place and cress in the middle one from its first; then the can, put on the bar again (the
--- places keep their slots in the bag, so that the can's moves when the cress runs out), filled,
--- and every dry bed watered. The last bed watered ends it: Velmor's and Edric's talk, the quest
--- done, and a save.
function glasshouse.tend_to_the_end(way, language)
    glasshouse.way = way
    local names = glasshouse.NAMES[language]
    bar_by(way, names.beans, 3)
    way.place(3)
    seconds(0.2)
    for _, bed in ipairs({1, 3}) do
        glasshouse.walk_by(way, bed, "up")
        assert(hint("Beds/Bed" .. bed, "Plant"), "the bed offers to sow the beans")
        glasshouse.use_by(way)
        assert(exists("Beds/Bed" .. bed .. "/Plant/Bean(Clone)"), "beans are sown")
    end
    bar_by(way, names.cress, 0)
    way.place(0)
    seconds(0.2)
    glasshouse.walk_by(way, 2.0, "up")
    glasshouse.use_by(way)
    assert(exists("Beds/Bed2/Plant/Cress(Clone)"), "cress is sown")
    if alpha("Beds/Bed2/Wet") < 0.99 then
        assert(state(glasshouse.TENDED) == 0 and #quests() == 1, "sown is not yet tended")
    end

    bar_by(way, names.can, 1)
    way.place(1)
    seconds(0.2)
    glasshouse.walk_by(way, 5.0, "up")
    assert(hint("Pipe", "Fill"))
    glasshouse.use_by(way)
    seconds(2.2)
    for _, bed in ipairs({1, 3, 2}) do
        if alpha("Beds/Bed" .. bed .. "/Wet") < 0.99 then
            glasshouse.walk_by(way, bed, "up")
            assert(hint("Beds/Bed" .. bed, "Water"), "the sown bed offers to be watered")
            glasshouse.use_by(way)
            seconds(0.6)
        end
        if bed == 1 then
            assert(not talk.open(), "the third bed is still dry")
        end
    end
    wait_for(talk.open, 5)
    seconds(0.6)
    shot("tended")
    while shown(talk.PANEL) do
        way.advance()
        seconds(0.7)
    end
    wait_for(function() return input_enabled() end, 5)
    assert(state(glasshouse.TENDED) == 1, "the glasshouse is tended")
    assert(#quests() == 0, "the tending's quest is done")
    assert(saves()[#saves()].save_point == glasshouse.SAVE_POINT, "and saved")
end

--- Out by the side door, whose prompt shows as she comes up to it, down to the cove by the
--- cellars' hatch, where the roles walk again and the arrival is saved; after a restart, Continue
--- comes back there, with the tending as it was left. (The cove has been seen before: a
--- glasshouse begun by itself would come down to the cove's opening.)
function glasshouse.out_to_the_cove(way)
    glasshouse.way = way
    glasshouse.lean_until_still(way, 0, -1)
    glasshouse.lean_until_still(way, 1, 0)
    assert(glasshouse.x() > 5.8, "in the doorway: " .. glasshouse.x())
    seconds(0.5)
    shot("door_" .. way.name)
    way.use()
    wait_for(function() return level() == glasshouse.COVE end, 30)
    story.settle()
    local door = position("FromGlasshouse")
    assert(story.near(story.x(), door, 0.3), "down by the hatch: " .. story.x())
    assert(saves()[#saves()].save_point == glasshouse.COVE_SAVE, "coming down is saved")
    shot("cove_" .. way.name)
    local tended, open = state(glasshouse.TENDED), #quests()
    glasshouse.continue_into(glasshouse.COVE)
    assert(story.near(story.x(), door, 0.3), "Continue comes back by the hatch: " .. story.x())
    assert(state(glasshouse.TENDED) == tended and #quests() == open,
           "and keeps the tending and the quests as they were")
    local from = story.x()
    way.hold("A")
    seconds(0.5)
    way.release("A")
    frames(3)
    assert(story.x() - from < -0.3, "the role walks again")
end

return glasshouse
