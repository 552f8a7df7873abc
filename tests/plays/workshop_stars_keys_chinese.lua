-- The mechanism room's star wall and divine ball in Chinese at 1280 x 720, without the mouse: the
-- wall by the keyboard, the ball by a PlayStation pad. Each is reached on foot from the lock hall,
-- opened, failed, left half done and closed, reopened as new, carried through a restart and
-- solved; its lamp lights and stays lit through another restart.
local locks = require("lib.locks")
local stars = require("lib.stars")
local story = require("lib.story")

local WALL, BALL = stars.WALL, stars.BALL
local KEYS = {left = "A", right = "D", up = "W", down = "S"}
local CROSS = {left = "Left", right = "Right", up = "Up", down = "Down"}

--- Steps to each star by the keys and presses it in or lets it out by E.
local function press(names)
    for _, name in ipairs(names) do
        stars.step_to(WALL, name, key, KEYS)
        key("E")
        stars.settle_star()
    end
end

--- Steps to each point by the pad's cross and touches it by the confirm button.
local function touch_points(names)
    for _, name in ipairs(names) do
        stars.step_to(BALL, name, pad, CROSS)
        pad("South")
        seconds(0.4)
    end
end

local function open_wall()
    story.operate(stars.WALL_STATION)
    locks.ready(WALL)
end

local function open_ball()
    plug("PS")
    story.pad_operate(stars.BALL_STATION)
    locks.ready(BALL)
end

system_language("ChineseSimplified")
window(1600, 900)
stars.to_the_room()

-- The wall: the keys step between the stars, E presses; Q and a tap of Space change nothing.
open_wall()
assert(stars.wall() == "O........", stars.wall())
stars.rule_inside(WALL .. "/Wall/Plate")
screenshot("wall")
key("Q")
key("Space")
seconds(0.3)
assert(stars.wall() == "O........", stars.wall())
-- Wrong: the diagonals in with the bottom star. The wall stays shut.
press({"Bottom"})
press(stars.DIAGONALS)
seconds(1)
assert(stars.wall() == "x.x.x.xxX", stars.wall())
assert(animation(WALL .. "/Wall/Recess") == "idle" and state(stars.WALL_OPEN) == 0)
screenshot("wall_wrong")
-- Half done: a diagonal out again, and closed by Escape.
press({"Heart"})
assert(stars.wall() == "x.x.O.xxx", stars.wall())
screenshot("wall_half")
locks.close(WALL)
open_wall()
assert(not stars.wall():find("[xX]"), "a new wall at each opening: " .. stars.wall())
assert(stars.wall():sub(1, 1) == "O", "the first star has the focus again: " .. stars.wall())
press({"TopLeft", "Right"})
locks.close(WALL)

-- The ball by the pad: a wrong figure, drawn the wrong way round from the Lamp.
open_ball()
assert(focused() == BALL .. "/Lamp", focused())
stars.rule_inside(BALL .. "/Table/Card")
screenshot("ball")
touch_points({"Lamp", "Key", "Anchor", "Gull"})
assert(state(stars.BALL_STEP) == 1, "only the Lamp was right: " .. state(stars.BALL_STEP))
assert(stars.lit() == "Lamp Anchor Key Gull" and stars.stroked(), stars.lit())
screenshot("ball_four")
touch_points({"Bell"})
stars.figure_closes(false, "ball_wrong")
-- Half done, and put down by the pad's back button: the next opening is a new figure.
open_ball()
assert(stars.lit() == "" and not stars.stroked(), "a new figure: " .. stars.lit())
touch_points({"Lamp", "Bell", "Gull"})
assert(state(stars.BALL_STEP) == 3)
screenshot("ball_half")
pad("East")
locks.closed(BALL)
open_ball()
assert(stars.lit() == "" and not stars.stroked() and state(stars.BALL_STEP) == 0, stars.lit())
pad("East")
locks.closed(BALL)

-- Through a restart, both are solved: the wall with the pole star out, the ball sunwise.
locks.save_and_continue("ChineseSimplified", stars.ROOM)
assert(not active(stars.WALL_LAMP) and not active(stars.BALL_LAMP))
open_wall()
assert(stars.wall() == "O........", stars.wall())
press({"TopLeft", "TopRight", "Heart", "BottomLeft"})
screenshot("wall_almost")
press({"BottomRight"})
stars.wall_opens("wall_open")

open_ball()
touch_points({"Lamp", "Bell", "Gull", "Anchor"})
assert(state(stars.BALL_STEP) == 4)
screenshot("ball_almost")
touch_points({"Key"})
stars.figure_closes(true, "ball_true")

locks.save_and_continue("ChineseSimplified", stars.ROOM)
assert(active(stars.WALL_LAMP) and active(stars.BALL_LAMP), "the lamps stay lit")
story.walk_to(stars.BALL_STATION)
seconds(0.6)
screenshot("lamps_lit")
