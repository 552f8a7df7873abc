-- The steps that the plays of the mechanism room's two star puzzles share: the star wall, whose
-- stars on the two long diagonals go in, and the divine ball, on which the keeper's star is drawn
-- from the Lamp, sunwise, passing one tip by each time.
local locks = require("lib.locks")
local story = require("lib.story")

local stars = {
    ROOM = 1042,
    WALL = "StarWall", BALL = "DivineBall",
    -- The stations in the room; the panels bear the same names, so these name a part of each.
    WALL_STATION = "StarWall/View", BALL_STATION = "DivineBall/View",
    WALL_LAMP = "WorkshopMechanisms(Clone)/StarWall/Lit",
    BALL_LAMP = "WorkshopMechanisms(Clone)/DivineBall/Lit",
    WALL_OPEN = 1075701, BALL_DRAWN = 1075801, BALL_STEP = 1075810,
    -- The wall's stars, row by row from the top left, and the rule's answer: x in, . out, and
    -- the pole star free.
    STARS = {"TopLeft", "Pole", "TopRight", "Left", "Heart", "Right", "BottomLeft", "Bottom",
             "BottomRight"},
    DIAGONALS = {"TopLeft", "TopRight", "Heart", "BottomLeft", "BottomRight"},
    -- The ball's points, and the keeper's star.
    POINTS = {"Lamp", "Anchor", "Bell", "Key", "Gull", "Fish", "Moon"},
    KEEPERS_STAR = {"Lamp", "Bell", "Gull", "Anchor", "Key"},
}

function stars.star(name)
    return stars.WALL .. "/Wall/Recess/Slab/" .. name
end

function stars.point(name)
    return stars.BALL .. "/Table/Ball/Figure/" .. name
end

--- The wall's stars as a row of nine, from the top left: "x" in, "." out, and "X" or "O" for the
--- one with the focus.
function stars.wall()
    local shown = ""
    for _, name in ipairs(stars.STARS) do
        local look = animation(stars.star(name))
        local pressed = look == "press_light" or look == "press_focus" or look == "press"
        local focus = look == "hight" or look == "press_focus"
        shown = shown .. (focus and (pressed and "X" or "O") or (pressed and "x" or "."))
    end
    return shown
end

--- The ball's points that are lit, in the order of `POINTS`, as "Lamp Bell".
function stars.lit()
    local names = {}
    for _, name in ipairs(stars.POINTS) do
        if animation(stars.point(name)) == "lit" then names[#names + 1] = name end
    end
    return table.concat(names, " ")
end

--- Whether a stroke is drawn in the glass.
function stars.stroked()
    return active(stars.BALL .. "/Table/Ball/Strokes/Line(Clone)")
end

--- Steps the focus to a part of a panel by the direction that it lies in, pressing `keys.left`,
--- `keys.right`, `keys.up` or `keys.down` with `press`, and asserts that it got there.
function stars.step_to(panel, name, press, keys)
    local goal = panel .. "/" .. name
    for _ = 1, 8 do
        if focused() == goal then break end
        local x, y = screen_position(focused())
        local gx, gy = screen_position(goal)
        local dx, dy = gx - x, gy - y
        if math.abs(dx) >= math.abs(dy) then
            press(dx > 0 and keys.right or keys.left)
        else
            press(dy > 0 and keys.up or keys.down)
        end
        seconds(0.3)
    end
    assert(focused() == goal, "the focus is on " .. focused() .. ", not " .. goal)
end

--- From a new game through the lock hall's last doorway into the mechanism room.
function stars.to_the_room()
    locks.to_the_hall()
    story.walk_to("MechanismsDoor")
    story.go_through("MechanismsDoor", stars.ROOM)
    story.settle()
end

--- The rule on a puzzle's plate keeps inside the plate, clear of its rim.
function stars.rule_inside(plate)
    local outer, rule = screen_rect(plate, true), screen_rect(plate .. "/Rule", true)
    local margin = (outer.right - outer.left) * 0.06
    assert(rule.left >= outer.left + margin and rule.right <= outer.right - margin,
        "the rule runs to the edges of " .. plate)
end

--- Waits until a star has gone in or out.
function stars.settle_star()
    seconds(0.3)
end

--- The wall's opening: the diagonals draw themselves and the slab sinks, holding input, and then
--- it marks itself open and closes with its caption.
function stars.wall_opens(shot)
    frames(3)
    assert(animation(stars.WALL .. "/Wall/Recess") == "success", "the slab stays")
    assert(not input_enabled(), "input is held while the wall opens")
    seconds(1.2)
    if shot then screenshot(shot) end
    wait_for(function() return not shown(stars.WALL) end, 10)
    assert(state(stars.WALL_OPEN) == 1)
    assert(story.caption("StarWallOpen"):len() > 0)
    assert(active(stars.WALL_LAMP), "the wall's lamp is lit")
    story.settle()
end

--- The ball's closing of a figure of five: the glass holds it, and then fills with light or clouds
--- over; either way the panel closes. A true figure lights the ball's lamp.
function stars.figure_closes(true_figure, shot)
    frames(2)
    assert(animation(stars.BALL .. "/Table/Ball") == "figure", animation(stars.BALL .. "/Table/Ball"))
    assert(not input_enabled(), "input is held while the figure closes")
    local ending = true_figure and "success" or "wrong"
    wait_for(function() return animation(stars.BALL .. "/Table/Ball") == ending end, 5)
    seconds(0.9)
    if shot then screenshot(shot) end
    if not true_figure then
        assert(active(stars.BALL .. "/Table/Ball/Verdict"), "a wrong figure says so")
    end
    wait_for(function() return not shown(stars.BALL) end, 10)
    assert(state(stars.BALL_DRAWN) == (true_figure and 1 or 0))
    if true_figure then
        assert(story.caption("StarDrawn"):len() > 0)
    end
    assert(active(stars.BALL_LAMP) == true_figure, "the ball's lamp")
    story.settle()
end

--- Presses stars in by name with `pointer` (click or touch), each settling before the next.
function stars.press(pointer, names)
    for _, name in ipairs(names) do
        pointer(stars.star(name))
        stars.settle_star()
    end
end

--- Works the ball's points in turn by name with `pointer` (click or touch).
function stars.touch_points(pointer, names)
    for _, name in ipairs(names) do
        pointer(stars.point(name))
        seconds(0.4)
    end
end

return stars
