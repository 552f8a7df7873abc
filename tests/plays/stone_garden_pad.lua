-- The stone garden by a PlayStation pad, in English: in through its doorway in the lock hall, the
-- left bird's first song heard and sung back after a wrong stone and a break, the right bird given
-- the same song through a restart, the left bird's second song, and the turntable turned right
-- under the mosaic after a wrong turn, a break and a restart. Each opens what follows it.
local garden = require("lib.garden")
local locks = require("lib.locks")
local story = require("lib.story")

local LEFT, RIGHT, TABLE = garden.LEFT, garden.RIGHT, garden.TABLE

local function ready(panel)
    wait_for(function() return shown(panel) and input_enabled() end, 20)
    seconds(0.8)
end

local function close(panel)
    pad("East")
    locks.closed(panel)
end

--- The key that the focus rests on, by the ring that marks it.
local function focused_key(path_of)
    for key = 0, 8 do
        if exists(path_of(key)) and active(path_of(key) .. "/Focus") then return key end
    end
    return nil
end

--- Steps along the stones to `key` by the pad's cross and presses it.
local function press(key, path_of)
    for _ = 1, 12 do
        local at = focused_key(path_of)
        if at == key then break end
        pad((at or -1) < key and "Right" or "Left")
        frames(4)
    end
    assert(focused_key(path_of) == key, "the focus never reached " .. path_of(key))
    pad("South")
    seconds(0.2)
    garden.wait_input()
end

local function left_key(key) return garden.left_path(key, false) end
local function left_key_two(key) return garden.left_path(key, true) end

system_language("English")
locks.to_the_hall()
plug("PS")
seconds(0.6)
story.stick_to("StoneGarden")
screenshot("hall_doorway")
assert(text("StoneGarden/Sign/Face/Label") == "The Stone Garden")
pad("South")
wait_for(function() return level() == garden.ROOM end, 20)
story.settle()
screenshot("garden")

-- The left bird: its song asked for, a wrong first stone, then two right ones and a break.
story.pad_operate("LeftBird")
ready(LEFT)
screenshot("left_bird")
assert(text(LEFT .. "/Bird/Footer/Choose/Label") == "Previous / next", "the stones step along in order")
assert(sprite(LEFT .. "/Bird/Footer/Choose/Glyph") == "PadSides")
pad("West")
local song = garden.listen(6, false)
garden.wait_input()
assert(garden.all_up(false), "the song's stones stay down")
press(garden.not_first(song), left_key)
seconds(0.3)
screenshot("left_bird_wrong")
assert(garden.all_up(false), "a wrong stone lets every stone up")
press(song[1], left_key)
press(song[2], left_key)
assert(alpha(left_key(song[2]) .. "/Stone/Lit") > 0.5)
screenshot("left_bird_half")
close(LEFT)

-- Shown again, the bird keeps the two stones pressed; the rest of the song opens the first gate.
story.pad_operate("LeftBird")
ready(LEFT)
assert(alpha(left_key(song[1]) .. "/Stone/Lit") > 0.5, "the stones pressed are kept")
for i = 3, 6 do
    press(song[i], left_key)
end
wait_for(function() return not shown(LEFT) end, 15)
assert(story.caption("FirstSong"):find("first gate", 1, true))
assert(state(garden.FIRST_SONG) == 1 and not active("FirstGate"))
story.settle()

-- Still until its sister answers.
story.pad_operate("LeftBird")
assert(story.caption("Still"):find("waiting", 1, true))
story.settle()
assert(not shown(LEFT))

-- The right bird: the plaque says that it knows the first song; half sung, then a restart.
story.pad_operate("Plaque")
assert(story.caption("Plaque"):find("one song", 1, true))
story.settle()
story.pad_operate("RightBird")
ready(RIGHT)
screenshot("right_bird")
press(song[1], garden.right_path)
press(song[2], garden.right_path)
press(song[3], garden.right_path)
close(RIGHT)
unplug()
locks.save_and_continue("English", garden.ROOM)
plug("PS")
seconds(0.6)
assert(state(garden.FIRST_SONG) == 1 and not active("FirstGate"), "the first gate stays open")

-- After the restart it is a new statue, which takes the whole song.
story.pad_operate("RightBird")
ready(RIGHT)
press(garden.not_first(song), garden.right_path)
for i = 1, 6 do
    press(song[i], garden.right_path)
end
wait_for(function() return not shown(RIGHT) end, 15)
assert(story.caption("Answered"):find("second gate", 1, true))
assert(state(garden.ANSWERED) == 1 and not active("SecondGate"))
story.settle()

-- The left bird wakes for its second song, of all nine stones, and sings it at once.
story.pad_operate("LeftBird")
wait_for(function() return shown(LEFT) end, 10)
local second = garden.listen(9, true, 30)
garden.wait_input()
screenshot("left_bird_second")
for i = 1, 9 do
    press(second[i], left_key_two)
end
wait_for(function() return not shown(LEFT) end, 15)
assert(story.caption("SecondSong"):find("shutter", 1, true))
assert(state(garden.SECOND_SONG) == 1 and not active("Mosaic/Shutter"))
story.settle()

-- The mosaic, and the turntable: a wrong turn, the right first turn and a break.
story.pad_operate("Mosaic")
assert(story.caption("Mosaic"):find("one to five", 1, true))
screenshot("mosaic")
story.settle()
story.pad_operate("Turntable")
ready(TABLE)
screenshot("turntable")
local start_column, start_row = garden.cross()
pad("Right")   -- the inner ring, counter-clockwise: not the first turn it wants
seconds(1.2)
assert(garden.cross() ~= start_column, "the inner ring did not turn")
pad("Left")
seconds(1.2)
assert(garden.cross() == start_column, "turned back, the ring is as it was")
pad("Select")  -- on to the outer ring
seconds(0.2)
screenshot("turntable_outer")
pad("Right")
seconds(1.2)
local half_column = garden.cross()
close(TABLE)
story.pad_operate("Turntable")
ready(TABLE)
assert(garden.cross() == half_column, "the table is shown again as it was left")
close(TABLE)

-- Its stones are not kept: after a restart the table lies as it first did.
unplug()
locks.save_and_continue("English", garden.ROOM)
plug("PS")
seconds(0.6)
story.pad_operate("Turntable")
ready(TABLE)
local column, row = garden.cross()
assert(column == start_column and row == start_row, "a new table lies as its template: " .. column)
pad("Select")
seconds(0.2)
pad("Right")   -- the outer ring clockwise
seconds(1.2)
pad("Select")
pad("Select")
pad("Select")  -- round to the inner ring
seconds(0.2)
pad("Right")   -- counter-clockwise
seconds(1.2)
pad("Select")
pad("Select")  -- the column
seconds(0.2)
pad("Down")
seconds(0.9)
column, row = garden.cross()
assert(column == "1 2 3 4 5" and row == "6 7 3 8 9", column .. " / " .. row)
screenshot("turntable_solved")
wait_for(function() return not shown(TABLE) end, 10)
assert(story.caption("Turned"):find("door", 1, true))
assert(state(garden.TURNED) == 1)
story.settle()
screenshot("far_door")
story.stick_to("FarDoor")
pad("South")
wait_for(function() return level() == locks.HALL end, 20)
