-- The steps that the plays of the mechanism room's wind-up box and harbour chart share. The box
-- opens on a little lighthouse once both its knobs are pushed home and its lever is pulled, and
-- turns its light once its winding key, which lies on the bench beside it, is set in. The chart is
-- only looked over.
local locks = require("lib.locks")
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local motion = {
    ROOM = 1042,
    BOX = "MotionBox", CHART = "HarbourChart",
    -- The stations in the room, by their whole paths: the panels bear the same names.
    BOX_STATION = "WorkshopMechanisms(Clone)/MotionBox/View",
    CHART_STATION = "WorkshopMechanisms(Clone)/HarbourChart/View",
    KEY_STATION = "WorkshopMechanisms(Clone)/WindingKey/View",
    BOX_LAMP = "WorkshopMechanisms(Clone)/MotionBox/Lit",
    BENCH_KEY = "WorkshopMechanisms(Clone)/WindingKey",
    WOUND = 1078404, KEY = 1091501,
    -- A talk that the console can start over the chart.
    TALK = 1091501,
}

local BOX, CHART = motion.BOX, motion.CHART
motion.LEFT, motion.RIGHT, motion.LEVER = BOX .. "/Front/Left", BOX .. "/Front/Right",
    BOX .. "/Front/Lever"
motion.PICTURE = CHART .. "/Frame/View/Window/Chart"
motion.WINDOW = CHART .. "/Frame/View/Window"

--- From a new game through the lock hall's last doorway into the mechanism room.
function motion.to_the_room()
    locks.to_the_hall()
    story.walk_to("MechanismsDoor")
    story.go_through("MechanismsDoor", motion.ROOM)
    story.settle()
end

--- The box as it shows: each knob out or home, the key in its hole or not, the doors, and the
--- light of its little lighthouse, as "left home, right out, no key, shut, dark".
function motion.box()
    local function knob(path) return active(path .. "/In") and "home" or "out" end
    assert(active(motion.LEFT .. "/In") ~= active(motion.LEFT .. "/Out"), "one look of the left knob")
    local doors = animation(BOX .. "/Front")
    local look = {
        idle = "shut", open = "opening", opened = "open", wound = "open",
    }
    return string.format("left %s, right %s, %s, %s, %s", knob(motion.LEFT), knob(motion.RIGHT),
        active(BOX .. "/Front/Hole/Key") and "key in" or "no key", look[doors] or doors,
        active(BOX .. "/Front/Stage/Beam") and "lit" or "dark")
end

--- The focus ring shows on the piece that has the focus, around what is drawn of it: a knob, or
--- the leaning handle of the lever. `name` is "Left", "Right" or "Lever".
function motion.ring_on(name)
    local piece = BOX .. "/Front/" .. name
    assert(focused() == BOX .. "/" .. name, "the focus is on " .. focused() .. ", not " .. name)
    assert(active(piece .. "/Focus"), "no ring on " .. piece)
    local drawn = name == "Lever" and piece .. "/Handle" or piece .. "/Out"
    if not active(drawn) then drawn = piece .. "/In" end
    local ring, part = screen_rect(piece .. "/Focus", true), screen_rect(drawn, true)
    local rx, ry = (ring.left + ring.right) / 2, (ring.top + ring.bottom) / 2
    local px, py = (part.left + part.right) / 2, (part.top + part.bottom) / 2
    local size = ring.right - ring.left
    assert(math.abs(rx - px) < size * 0.12 and math.abs(ry - py) < size * 0.12,
        string.format("the ring on %s is off what it rings by %.1f, %.1f", piece, rx - px, ry - py))
end

--- Waits until the box's routine after the lever has given input back.
function motion.lever_settles()
    seconds(0.2)
    wait_for(input_enabled, 10)
    seconds(0.6)
end

--- Reads a talk to its end by `advance`, and waits until it has gone.
function motion.read_through(advance)
    for _ = 1, 10 do
        -- Back from behind the menu, the talk shows again before it takes a press.
        wait_for(function()
            return not talk.open() or (input_enabled() and alpha(talk.PANEL) > 0.99)
        end, 10)
        if not talk.open() then break end
        advance()
        seconds(0.6)
    end
    wait_for(function() return not shown(talk.PANEL) and input_enabled() end, 10)
end

--- The box with both knobs home and no key: the lever pulls, the doors open on a still lighthouse
--- and Velmor says that it lacks its key. `advance` reads the talk on; `during` is called while it
--- shows.
function motion.opens_without_key(advance, during)
    frames(2)
    assert(animation(motion.LEVER) == "pull", "the lever is pulled: " .. animation(motion.LEVER))
    talk.wait_line("", 10)
    assert(motion.box() == "left home, right home, no key, open, dark", motion.box())
    if during then
        seconds(4)  -- the whole line typed
        during()
    end
    motion.read_through(advance)
    assert(shown(BOX), "the box stays open after its talk")
    assert(state(motion.WOUND) == 0 and not active(motion.BOX_LAMP))
end

--- The box winds itself as it opens with its knobs home and its key in hand: the key goes in, the
--- light turns, and the panel closes on its caption with the room's lamp lit.
function motion.winds(shot)
    wait_for(function() return active(BOX .. "/Front/Hole/Key") end, 5)
    assert(items(motion.KEY) == 0, "the key has left the bag")
    wait_for(function() return animation(BOX .. "/Front") == "wound" end, 5)
    seconds(0.8)
    assert(motion.box() == "left home, right home, key in, open, lit", motion.box())
    if shot then screenshot(shot) end
    wait_for(function() return state(motion.WOUND) == 1 end, 10)
    assert(story.caption("MotionBoxWound"):len() > 0)
    assert(active(motion.BOX_LAMP), "the box's lamp is lit")
end

--- Whether the winding key lies on the bench, to be seen.
function motion.key_on_bench()
    return active(motion.BENCH_KEY .. "/View") and alpha(motion.BENCH_KEY .. "/View") > 0.5
end

--- Through a whole turn of the wound box's light, the wood above its stage stays as it is: the
--- light sweeps the little sea inside the stage and no further.
function motion.light_stays_in_stage()
    local stage, front = screen_rect(BOX .. "/Front/Stage", true), screen_rect(BOX .. "/Front", true)
    local x, y = (stage.left + stage.right) / 2, (stage.top + front.top) / 2
    local wood = pixel(x, y)
    for _ = 1, 64 do
        frames(3)
        local at = pixel(x, y)
        assert(math.abs(at.r - wood.r) + math.abs(at.g - wood.g) + math.abs(at.b - wood.b) < 12,
            string.format("the light shows on the wood above the stage: %d %d %d, not %d %d %d", at.r,
                at.g, at.b, wood.r, wood.g, wood.b))
    end
end

--- Picks the winding key up from the bench, with `operate` and `close_card`.
function motion.take_key(operate, close_card)
    assert(motion.key_on_bench() and items(motion.KEY) == 0)
    operate(motion.KEY_STATION)
    wait_for(function() return shown("ItemTipsPanel") and input_enabled() end, 10)
    seconds(0.6)
    close_card()
    wait_for(function() return not shown("ItemTipsPanel") end, 5)
    assert(items(motion.KEY) == 1, "the key is in the bag")
    assert(not motion.key_on_bench(), "the key has left the bench")
    story.settle()
end

--- Where the chart lies in its window: how far its left and top edges are in from the window's,
--- in pixels of the screen (both 0 or less, as the chart is larger).
function motion.chart_at()
    local picture, window = screen_rect(motion.PICTURE, true), screen_rect(motion.WINDOW, true)
    return picture.left - window.left, window.top - picture.top, picture, window
end

--- Holds a direction with `hold` and lets it go with `release` until the chart has stopped, and
--- asserts that it moved along that way and came to rest at the edge that way lies.
--- `way` is "left", "right", "up" or "down", the way the eye travels over the chart.
function motion.pan(way, hold, release)
    local x0, y0 = motion.chart_at()
    hold()
    seconds(0.3)
    local x1, y1 = motion.chart_at()
    local along = (way == "left" or way == "right") and (x1 - x0) or (y1 - y0)
    local toward = (way == "right" or way == "down") and -1 or 1
    assert(along * toward > 1, way .. ": the chart moved " .. along)
    -- Held on, it runs on to the edge and stops there.
    local last = nil
    wait_for(function()
        local x, y = motion.chart_at()
        local now = (way == "left" or way == "right") and x or y
        local still = last ~= nil and math.abs(now - last) < 0.01
        last = now
        return still
    end, 10)
    release()
    frames(3)
    local x, y, picture, window = motion.chart_at()
    local edge = {
        left = picture.left - window.left, right = picture.right - window.right,
        up = picture.top - window.top, down = picture.bottom - window.bottom,
    }
    assert(math.abs(edge[way]) < 1.5, way .. ": the chart stops " .. edge[way] .. " from its edge")
    -- Let go, it stays.
    seconds(0.3)
    local x2, y2 = motion.chart_at()
    assert(math.abs(x2 - x) < 0.01 and math.abs(y2 - y) < 0.01, "the chart drifts when let go")
    return x, y
end

--- On a phone: drags the chart by a finger, against the way the eye is to travel, until it has
--- come to its edge that way; it rests there once let go.
function motion.drag_to_edge(way)
    local cx, cy = screen_position(motion.WINDOW)
    local reach = 260
    local dx = way == "right" and -reach or way == "left" and reach or 0
    local dy = way == "down" and reach or way == "up" and -reach or 0
    local x0, y0 = motion.chart_at()
    local moved = false
    for _ = 1, 8 do
        local bx, by = motion.chart_at()
        drag(cx - dx / 2, cy - dy / 2, cx + dx / 2, cy + dy / 2, 15)
        seconds(0.6)
        local ax, ay = motion.chart_at()
        if ax == bx and ay == by then break end
        moved = true
    end
    assert(moved, way .. ": a drag does not move the chart")
    local _, _, picture, window = motion.chart_at()
    local edge = {
        left = picture.left - window.left, right = picture.right - window.right,
        up = picture.top - window.top, down = picture.bottom - window.bottom,
    }
    assert(math.abs(edge[way]) < 1.5, way .. ": the chart rests " .. edge[way] .. " from its edge")
    local x, y = motion.chart_at()
    assert(x ~= x0 or y ~= y0)
end

--- Pans the chart to each edge in turn by `hold(way)` and `release(way)`.
function motion.pan_around(hold, release)
    for _, way in ipairs({"right", "down", "left", "up"}) do
        motion.pan(way, function() hold(way) end, function() release(way) end)
    end
end

--- The chart open, readable: its title and four places lie inside its frame.
function motion.chart_ready()
    locks.ready(CHART)
    assert(text(motion.PICTURE .. "/Title"):len() > 0)
end

--- Opens the chart by the console with a talk over it, as a scene may, and waits for the talk.
--- The console is unlocked first: a new run locks it again.
function motion.chart_under_talk()
    start.unlock_console()
    key("Backquote")
    frames(2)
    type_text("littlegame.open " .. 1091600)
    key("Return")
    frames(2)
    type_text("dialogue " .. motion.TALK)
    key("Return")
    frames(2)
    key("Backquote")
    talk.wait_line("", 10)
    assert(shown(CHART), "the chart is open under the talk")
end

return motion
