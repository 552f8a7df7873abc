-- The Workshop's push-box room under the townsfolk's cellar steps, walked and pushed as in the
-- cellars under the headland: a statue that either role may push, a barrel that only Brask may,
-- two slabs that together raise the gate, the crab's round behind it, turned by a bell, and the
-- steps back up.
local cellar = require("lib.cellar")
local story = require("lib.story")

local boxes = {FOLK = 1025, CELLAR_STEPS = 19.1, HUD = cellar.HUD}

local go, push, where, near = cellar.go, cellar.push, cellar.where, cellar.near

--- The window sizes of the pictures, on desktops whose 80 % the game asks for.
boxes.SIZES = {{name = "720", desktop = {1600, 900}}, {name = "1080", desktop = {2400, 1350}}}
boxes.size = boxes.SIZES[1]

function boxes.shot(name) screenshot(boxes.size.name .. "_" .. name) end

--- Plays `route` once in each window size, on the same save folder; it is told whether this is the
--- first time.
function boxes.every_size(route)
    time_limit(900)
    for i, size in ipairs(boxes.SIZES) do
        if i > 1 then
            restart()
        end
        window(size.desktop[1], size.desktop[2])
        boxes.size = size
        route(i == 1)
    end
end
local shot = boxes.shot

--- From a new profile's next run, by chapter select and the hall's door, into the townsfolk's room.
function boxes.to_the_folk_room()
    story.begin_in_workshop()
    story.walk_to("FolkDoor")
    seconds(0.6)
    key("E")
    story.settle()
    assert(level() == boxes.FOLK, "level " .. level())
end

--- The first time by chapter select and the hall, as a player comes; after that straight in.
function boxes.into_the_folk_room(first)
    if first then
        boxes.to_the_folk_room()
    else
        begin(boxes.FOLK)
        story.settle()
    end
end

--- Walks past sleeping Orvane to the cellar steps and goes down them: by the keys, or by the pad.
function boxes.down_the_steps(by_pad)
    if by_pad then
        story.stick_to(boxes.CELLAR_STEPS)
    else
        story.walk_to(boxes.CELLAR_STEPS)
    end
    seconds(0.6)
    assert(not active("Guard/Tips"), "Orvane sleeps through a walker")
    boxes.folk_room = {x = story.x()}
    if by_pad then pad("South") else key("E") end
    wait_for(function() return shown(boxes.HUD) and input_enabled() end, 30)
    seconds(0.5)
end

--- The notice by the steps, read by walking up to it.
function boxes.read_the_notice(words)
    go(1.2, -0.8)
    wait_for(function() return shown("SubtitlePanel") end, 3)
    wait_for(function() return active("SubtitlePanel/Next") end, 10)
    assert(text("SubtitlePanel/Line"):find(words, 1, true), text("SubtitlePanel/Line"))
    shot("notice")
    cellar.way.advance()
    wait_for(function() return not shown("SubtitlePanel") end, 5)
    cellar.settle()
    -- Once a visit: back over the same spot, the roles walk on.
    go(1.2, -1.5)
    go(1.2, -0.8)
    seconds(0.5)
    assert(not shown("SubtitlePanel"), "the notice is read once")
end

--- The history and the archives that the game's HUD offers, by their keys, and put away again:
--- the room's own HUD steps aside while they are up.
function boxes.history_and_archives()
    for _, panel in ipairs({{key = "H", name = "DialogueRecordPanel", close = "H"},
                            {key = "B", name = "ArchivesPanel", close = "Escape"}}) do
        key(panel.key)
        wait_for(function() return shown(panel.name) and input_enabled() end, 5)
        seconds(0.5)
        assert(alpha(boxes.HUD) == 0, "the room's HUD lies across " .. panel.name)
        shot(panel.name)
        key(panel.close)
        wait_for(function() return not shown(panel.name) end, 5)
        cellar.settle()
        assert(alpha(boxes.HUD) == 1)
    end
end

function boxes.lit(slab) return active("Rooms/" .. slab .. "/Lit") end
function boxes.gate_open() return not active("Rooms/Gate/Bars") end

--- Waits for the gate to stand open or shut.
function boxes.gate_becomes(open)
    wait_for(function() return boxes.gate_open() == open end, 3)
end

--- Velmor pushes the statue east along the floor onto the southern slab.
function boxes.statue_onto_its_slab()
    go(1.9, -3.6)
    push("right", 5.2, "Rooms/Statue")
    assert(boxes.lit("SlabA") and not boxes.gate_open(), "one slab is not enough")
end

--- Leans on the barrel from its west side for a while; tells how far it went.
function boxes.lean_on_the_barrel()
    go(1.9, -1.6)
    local from = where("Rooms/Barrel")
    cellar.way.hold("right")
    seconds(1.5)
    cellar.way.release("right")
    frames(3)
    return where("Rooms/Barrel") - from
end

--- The statue pushed south against the wall, from where no role can push it north again, and put
--- back by the foot of the steps.
function boxes.into_a_corner_and_back()
    go(1.9, -2.9)
    go(2.6, -2.9)
    push("down", -4.8, "Rooms/Statue")
    -- The room's hint at the foot of the screen fades off the statue beneath it.
    wait_for(function() return alpha(boxes.HUD .. "/Controls") < 0.5 end, 2)
    shot("statue_against_the_wall")
    go(0.6, select(2, where()))
    go(0.6, -1.5)
    seconds(0.6)
    shot("put_back_offered")
    cellar.press()
    seconds(0.5)
    assert(near("Rooms/Statue", 2.6, -3.8), "the statue stands where it began")
    assert(near("Rooms/Barrel", 2.6, -1.8), "the barrel stands where it began")
end

--- Brask pushes the barrel onto the northern slab, and the gate rises.
function boxes.barrel_onto_its_slab()
    assert(box_role() == "Brask", box_role())
    go(1.9, -1.6)
    push("right", 5.2, "Rooms/Barrel")
    assert(boxes.lit("SlabB"))
    boxes.gate_becomes(true)
end

--- The statue pushed west off its slab from the gate's side, which lowers the gate, and back on.
function boxes.statue_off_and_on()
    go(where(), -2.5)
    go(6.0, -2.5)
    go(6.0, -3.6)
    push("left", 4.5, "Rooms/Statue")
    boxes.gate_becomes(false)
    assert(not boxes.lit("SlabA") and boxes.lit("SlabB"))
    shot("gate_lowered")
    go(where(), -2.5)
    go(3.7, -2.5)
    go(3.7, -3.6)
    push("right", 5.2, "Rooms/Statue")
    boxes.gate_becomes(true)
end

--- Both slabs pressed from the room's start: the statue by Velmor, the barrel by Brask.
function boxes.raise_the_gate()
    boxes.statue_onto_its_slab()
    cellar.switch()
    seconds(0.7)
    boxes.barrel_onto_its_slab()
end

--- Through the raised gate, to the west end of the crab's room.
function boxes.through_the_gate()
    go(where(), -2.5)
    go(7.5, -2.5)
    assert(not shown("ConfirmPanel"))
end

local function crab_y()
    local _, y = where("Rooms/Crab")
    return y
end

--- Waits until the crab walks south, toward the bell, from the north end of its round.
function boxes.crab_walks_south()
    wait_for(function()
        local was = crab_y()
        frames(2)
        return crab_y() < was and crab_y() > -1.2
    end, 20)
end

--- Watches the crab for two rounds: it turns back at the bell and never walks past it.
function boxes.bell_turns_the_crab()
    boxes.crab_walks_south()
    local lowest = crab_y()
    local turned = false
    local since = now()
    while now() - since < 6 do
        local was = crab_y()
        frames(2)
        lowest = math.min(lowest, crab_y())
        turned = turned or crab_y() > was
    end
    local _, bell = where("Rooms/Bell")
    assert(turned, "the crab turned")
    assert(lowest > bell + 0.2, "the crab stays north of the bell, at " .. lowest)
    return lowest
end

--- Steps into the crab's sight as it comes south, and waits for the box that offers the room again.
function boxes.caught()
    boxes.crab_walks_south()
    cellar.way.hold("right")
    wait_for(function() return shown("ConfirmPanel") end, 10)
    -- The key is let go under the box; the role stopped as the box came, where it was seen.
    cellar.way.release("right")
    wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 10)
    seconds(0.6)
    assert(where() < 8.9, "the role walked on under the box, to " .. where())
    shot("caught")
end

--- South of the bell, where the crab never comes, to the steps up, and up them.
function boxes.to_the_steps_up()
    go(7.5, -4.3)
    go(9.4, -4.3)
    assert(not shown("ConfirmPanel"), "the crab saw a role south of its bell")
    seconds(0.5)
    shot("steps_up")
end

--- Up the steps: the townsfolk's room again, as it stood, with the role at the cellar steps.
function boxes.up_into_the_folk_room(by_pad)
    if by_pad then pad("South") else key("E") end
    wait_for(function() return level() == boxes.FOLK end, 20)
    story.settle()
    assert(not shown(boxes.HUD), "the room's HUD goes with it")
    assert(story.near(story.x(), boxes.folk_room.x, 0.3), "at the cellar steps, x " .. story.x())
    assert(active("Cellar") and not active("Guard/Tips"), "Orvane sleeps on")
    shot("folk_room_again")
end

--- Whether the room stands as it was set up: statue and barrel where they began, the gate shut.
function boxes.as_set_up()
    return near("Rooms/Statue", 2.6, -3.8) and near("Rooms/Barrel", 2.6, -1.8)
        and not boxes.gate_open() and box_role() == "Velmor"
end

return boxes
