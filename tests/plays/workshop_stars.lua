-- The mechanism room's star wall and divine ball by the mouse, in English at 1280 x 720. Each is
-- reached on foot from the lock hall, opened, failed, left half done and closed, reopened as new,
-- carried through a restart and solved; its lamp lights and stays lit through another restart.
local locks = require("lib.locks")
local stars = require("lib.stars")
local story = require("lib.story")

local WALL, BALL, star, point = stars.WALL, stars.BALL, stars.star, stars.point

local function press(names) stars.press(click, names) end
local function touch_points(names) stars.touch_points(click, names) end

local function open(station, panel)
    story.operate(station)
    locks.ready(panel)
end

system_language("English")
window(1600, 900)
stars.to_the_room()
story.walk_to(stars.WALL_STATION)
seconds(0.6)
screenshot("wall_station")

-- The star wall: every star out, the first in focus, and the rule readable on its plate.
open(stars.WALL_STATION, WALL)
assert(stars.wall() == "O........", stars.wall())
stars.rule_inside(WALL .. "/Wall/Plate")
screenshot("wall")
-- A click off the stars, on the frame, presses nothing.
click(screen_position(WALL .. "/Wall/Plate"))
seconds(0.3)
assert(not stars.wall():find("[xX]"), stars.wall())
-- Wrong: the diagonals in, but the left star too. The wall stays shut.
press({"Left"})
press(stars.DIAGONALS)
assert(stars.wall() == "x.xxx.x.X", stars.wall())
seconds(1)
assert(animation(WALL .. "/Wall/Recess") == "idle" and state(stars.WALL_OPEN) == 0)
screenshot("wall_wrong")
-- Half done: a diagonal out again, then the left star, and put down by its button.
press({"BottomRight", "Left"})
assert(stars.wall() == "x.xOx.x..", stars.wall())
screenshot("wall_half")
click(WALL .. "/CloseButton(Clone)")
locks.closed(WALL)
open(stars.WALL_STATION, WALL)
assert(not stars.wall():find("[xX]"), "a new wall at each opening: " .. stars.wall())
press({"TopLeft", "Heart"})
locks.close(WALL)

-- The divine ball: a new figure, the Lamp first in focus, the rule on its card.
open(stars.BALL_STATION, BALL)
assert(focused() == BALL .. "/Lamp", focused())
assert(stars.lit() == "" and not stars.stroked())
stars.rule_inside(BALL .. "/Table/Card")
screenshot("ball")
-- A click on the glass between the points draws nothing.
click(screen_position(BALL .. "/Table/Ball/Glow"))
seconds(0.3)
assert(stars.lit() == "" and state(stars.BALL_STEP) == 0)
-- Wrong: the Fish is of no star. Five points close the figure and the glass clouds over.
touch_points({"Lamp", "Bell", "Fish", "Anchor"})
assert(stars.lit() == "Lamp Anchor Bell Fish" and stars.stroked(), stars.lit())
assert(state(stars.BALL_STEP) == 2, "the Fish breaks the run: " .. state(stars.BALL_STEP))
screenshot("ball_four")
touch_points({"Key"})
stars.figure_closes(false, "ball_wrong")
-- Half done and put down: the next opening is a new figure.
open(stars.BALL_STATION, BALL)
assert(stars.lit() == "" and not stars.stroked(), "a new figure: " .. stars.lit())
assert(state(stars.BALL_STEP) == 0)
touch_points({"Lamp", "Bell"})
screenshot("ball_half")
click(BALL .. "/CloseButton(Clone)")
locks.closed(BALL)
open(stars.BALL_STATION, BALL)
assert(stars.lit() == "" and not stars.stroked(), "a new figure again: " .. stars.lit())
touch_points({"Lamp"})
locks.close(BALL)

-- Through a restart nothing is kept, and both lamps are dark.
locks.save_and_continue("English", stars.ROOM)
assert(not active(stars.WALL_LAMP) and not active(stars.BALL_LAMP))
open(stars.WALL_STATION, WALL)
assert(not stars.wall():find("[xX]"), stars.wall())
-- The pole star may do as it likes: in, with the diagonals.
press({"Pole", "TopLeft", "TopRight", "Heart", "BottomLeft"})
assert(state(stars.WALL_OPEN) == 0)
screenshot("wall_almost")
press({"BottomRight"})
stars.wall_opens("wall_open")
screenshot("wall_solved")

open(stars.BALL_STATION, BALL)
-- A click on a point's mark, the picture beside it, works the point too.
touch_points({"Lamp/Mark", "Bell/Mark", "Gull", "Anchor/Mark"})
assert(stars.lit() == "Lamp Anchor Bell Gull", stars.lit())
assert(state(stars.BALL_STEP) == 4)
screenshot("ball_almost")
touch_points({"Key"})
stars.figure_closes(true, "ball_true")
screenshot("ball_solved")

-- Both lamps stay lit through another restart.
locks.save_and_continue("English", stars.ROOM)
assert(active(stars.WALL_LAMP) and active(stars.BALL_LAMP), "the lamps stay lit")
assert(state(stars.WALL_OPEN) == 1 and state(stars.BALL_DRAWN) == 1)
story.walk_to(stars.BALL_STATION)
seconds(0.6)
screenshot("lamps_lit")
