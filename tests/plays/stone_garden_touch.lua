-- phone: the stone garden by taps, in Chinese: the left bird's song heard and tapped back after a
-- wrong stone and a break, the right bird given the same song after a break and a restart, the
-- left bird's second song, and the turntable's buttons tapped until its stones lie as the mosaic
-- shows, after a wrong turn and a break. Each opens what follows it.
local chapter = require("lib.chapter")
local garden = require("lib.garden")
local locks = require("lib.locks")
local story = require("lib.story")

local LEFT, RIGHT, TABLE = garden.LEFT, garden.RIGHT, garden.TABLE
local TOUCH = chapter.TOUCH

local function ready(panel) locks.ready(panel, 20) end

local use = locks.use_by_touch

local close = locks.close_by_touch

local function tap(path)
    touch(path)
    seconds(0.2)
    garden.wait_input()
end

local function turn(button)
    touch(TABLE .. "/Table/" .. button)
    seconds(1.2)
end

--- Restarts and continues from the last save, as a phone does.
local function restart_here()
    restart()
    story.start_menu()
    touch("StartPanel/Menu/Continue")
    wait_for(function() return level() == garden.ROOM end, 30)
    story.settle()
end

system_language("ChineseSimplified")
locks.to_the_hall()
TOUCH.walk_to("StoneGarden")
screenshot("hall_doorway")
assert(text("StoneGarden/Sign/Face/Label") == "石园")
seconds(0.6)
TOUCH.press()
wait_for(function() return level() == garden.ROOM end, 20)
story.settle()
screenshot("garden")

-- The left bird: its song asked for by the button, a wrong stone, then two right ones and a break.
use("LeftBird")
ready(LEFT)
touch(LEFT .. "/Bird/Footer/Listen")
local song = garden.listen(6, false)
garden.wait_input()
screenshot("left_bird_sung")
tap(garden.left_path(garden.not_first(song), false))
assert(garden.all_up(false), "a wrong stone lets every stone up")
tap(garden.left_path(song[1], false))
tap(garden.left_path(song[2], false))
screenshot("left_bird_half")
close(LEFT)
use("LeftBird")
ready(LEFT)
assert(alpha(garden.left_path(song[2], false) .. "/Stone/Lit") > 0.5, "the stones pressed are kept")
for i = 3, 6 do
    tap(garden.left_path(song[i], false))
end
wait_for(function() return not shown(LEFT) end, 15)
story.caption("FirstSong")
screenshot("first_gate")
story.settle()
assert(state(garden.FIRST_SONG) == 1)

-- The plaque, and the right bird, which knows the same song: half tapped, a break, a restart.
use("Plaque")
assert(story.caption("Plaque"):find("同唱一曲", 1, true))
screenshot("plaque")
story.settle()
use("RightBird")
ready(RIGHT)
screenshot("right_bird")
tap(garden.right_path(song[1]))
tap(garden.right_path(song[2]))
close(RIGHT)
restart_here()
use("RightBird")
ready(RIGHT)
for i = 1, 6 do
    tap(garden.right_path(song[i]))
end
wait_for(function() return not shown(RIGHT) end, 15)
story.caption("Answered")
story.settle()
assert(state(garden.ANSWERED) == 1)

-- The left bird's second song, and the mosaic it uncovers.
use("LeftBird")
wait_for(function() return shown(LEFT) end, 10)
local second = garden.listen(9, true, 30)
garden.wait_input()
screenshot("left_bird_second")
for i = 1, 9 do
    tap(garden.left_path(second[i], true))
end
wait_for(function() return not shown(LEFT) end, 15)
story.caption("SecondSong")
story.settle()
use("Mosaic")
assert(story.caption("Mosaic"):find("一到五", 1, true))
screenshot("mosaic")
story.settle()

-- The turntable: a wrong turn and back, the outer ring set, a break; shown again as it was left.
use("Turntable")
ready(TABLE)
screenshot("turntable")
local start_column = garden.cross()
turn("InnerCw")
turn("InnerCcw")
assert(garden.cross() == start_column, "turned back, the ring is as it was")
turn("OuterCw")
local half_column = garden.cross()
close(TABLE)
use("Turntable")
ready(TABLE)
assert(garden.cross() == half_column, "the table is shown again as it was left")
turn("InnerCcw")
touch(TABLE .. "/Table/Down")
seconds(0.9)
local column, row = garden.cross()
assert(column == "1 2 3 4 5" and row == "6 7 3 8 9", column .. " / " .. row)
screenshot("turntable_solved")
wait_for(function() return not shown(TABLE) end, 10)
story.caption("Turned")
screenshot("far_door")
story.settle()
assert(state(garden.TURNED) == 1)
use("FarDoor")
wait_for(function() return level() == 1035 end, 20)
