-- phone: the mechanism room's star wall and divine ball by taps, in English: each reached by taps
-- from the lock hall, opened by the HUD's use button, failed, left half done and closed by its
-- button, reopened as new, carried through a restart and solved; its lamp lights and stays lit
-- through another restart.
local locks = require("lib.locks")
local stars = require("lib.stars")
local story = require("lib.story")

local WALL, BALL, star, point = stars.WALL, stars.BALL, stars.star, stars.point
local use, close = locks.use_by_touch, locks.close_by_touch

local function press(names) stars.press(touch, names) end
local function touch_points(names) stars.touch_points(touch, names) end

local function open(station, panel)
    use(station)
    locks.ready(panel, 20)
end

system_language("English")
locks.to_the_hall()
use("MechanismsDoor")
wait_for(function() return level() == stars.ROOM end, 20)
story.settle()

-- The wall: no key hints on a phone, and a tap on the plate presses nothing.
open(stars.WALL_STATION, WALL)
assert(not active(WALL .. "/Wall/Footer/Choose"), "a phone shows no keys to step with")
screenshot("wall")
touch(screen_position(WALL .. "/Wall/Plate"))
seconds(0.3)
assert(not stars.wall():find("[xX]"), stars.wall())
press({"Right"})
press(stars.DIAGONALS)
seconds(1)
assert(stars.wall() == "x.x.xxx.X" and state(stars.WALL_OPEN) == 0, stars.wall())
screenshot("wall_wrong")
press({"Heart"})
close(WALL)
open(stars.WALL_STATION, WALL)
assert(not stars.wall():find("[xX]"), "a new wall at each opening: " .. stars.wall())
press({"TopLeft"})
close(WALL)

-- The ball: a wrong figure from the Moon, which is of no star.
open(stars.BALL_STATION, BALL)
screenshot("ball")
touch_points({"Moon", "Lamp", "Bell", "Gull", "Anchor"})
stars.figure_closes(false, "ball_wrong")
open(stars.BALL_STATION, BALL)
assert(stars.lit() == "" and not stars.stroked(), "a new figure: " .. stars.lit())
touch_points({"Lamp", "Bell"})
assert(state(stars.BALL_STEP) == 2)
close(BALL)

locks.save_and_continue_by_touch(stars.ROOM)
assert(not active(stars.WALL_LAMP) and not active(stars.BALL_LAMP))
open(stars.WALL_STATION, WALL)
assert(not stars.wall():find("[xX]"), stars.wall())
press(stars.DIAGONALS)
stars.wall_opens("wall_open")
open(stars.BALL_STATION, BALL)
assert(stars.lit() == "", stars.lit())
touch_points(stars.KEEPERS_STAR)
stars.figure_closes(true, "ball_true")

locks.save_and_continue_by_touch(stars.ROOM)
assert(active(stars.WALL_LAMP) and active(stars.BALL_LAMP), "the lamps stay lit")
assert(state(stars.WALL_OPEN) == 1 and state(stars.BALL_DRAWN) == 1)
screenshot("lamps_lit")
