-- The steps that the plays of the stone garden share: its two bird statues, whose song is heard
-- as a player hears it, from the stones lighting one after another, and its turntable.
local story = require("lib.story")

local garden = {
    ROOM = 1037,
    LEFT = "StatueBirdLeft", RIGHT = "StatueBirdRight", TABLE = "StoneTurntable",
    FIRST_SONG = 1072002, SECOND_SONG = 1072003, ANSWERED = 1072004, TURNED = 1072005,
}

--- The grid button of the left bird that is key `key` of its stage.
function garden.left_button(key, second)
    if second then return key end
    return key < 3 and key + 1 or key + 2
end

function garden.left_path(key, second)
    return garden.LEFT .. "/Bird/Grid/G" .. garden.left_button(key, second)
end

function garden.right_path(key)
    return garden.RIGHT .. "/Bird/K" .. key
end

--- How the focus names a stone: by its panel and its own name.
function garden.focus_name(path)
    return path:match("^[^/]+") .. "/" .. path:match("[^/]+$")
end

local function lit(path)
    return alpha(path .. "/Stone/Lit") > 0.5
end

--- True when every stone of the left bird is up again.
function garden.all_up(second)
    for key = 0, (second and 9 or 6) - 1 do
        if lit(garden.left_path(key, second)) then return false end
    end
    return true
end

--- Listens while the left bird sings, for up to `within` seconds: the keys in the order in which
--- they light, as long as the song is.
function garden.listen(length, second, within)
    -- The stones come up as the panel opens; the song begins with all of them up.
    wait_for(function() return garden.all_up(second) end, 5)
    local song, heard = {}, {}
    local keys = second and 9 or 6
    local until_time = now() + (within or 20)
    while #song < length and now() < until_time do
        for key = 0, keys - 1 do
            if not heard[key] and lit(garden.left_path(key, second)) then
                heard[key] = true
                song[#song + 1] = key
            end
        end
        frames(2)
    end
    assert(#song == length, "heard " .. #song .. " of " .. length .. " notes")
    return song
end

--- Waits until the panel takes input again after a press or a song.
function garden.wait_input()
    wait_for(function() return input_enabled() end, 20)
    frames(4)
end

--- A key that the song does not begin with.
function garden.not_first(song)
    return song[1] == 0 and 1 or 0
end

--- The numbers of the stones in the turntable's column, top to bottom, and in its row.
function garden.cross()
    local function number(slot)
        for stone = 1, 17 do
            if exists(garden.TABLE .. "/Table/" .. slot .. "/" .. stone) then
                return tostring(stone)
            end
        end
        return "-"
    end
    local column, row = {}, {}
    for _, slot in ipairs({"O0", "I0", "C", "I2", "O6"}) do column[#column + 1] = number(slot) end
    for _, slot in ipairs({"O9", "I3", "C", "I1", "O3"}) do row[#row + 1] = number(slot) end
    return table.concat(column, " "), table.concat(row, " ")
end

return garden
