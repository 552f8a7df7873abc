-- The cipher gallery, a wing of the lock hall, and the steps that its plays share.
local locks = require("lib.locks")
local story = require("lib.story")

local ciphers = {
    WING = 1036,
    SPIDER = "SpiderLock",
    BOX = "PasswordBox",
    DOOR = "PasswordDoor",
    SPIDER_UP = 1071401,
    BOX_OPEN = 1071402,
    DOOR_OPEN = 1071403,
    KEY = 1071021,
    TILE = 1071022,
    CLOCK_CODE = 99999001,
}

--- From a new game through the lock hall into the gallery.
function ciphers.to_the_wing()
    locks.to_the_hall()
    story.go_through("CiphersDoor", ciphers.WING)
    story.settle()
end

--- The digits in the spider lock's windows, left to right, as a text.
function ciphers.spider_digits()
    local shown = ""
    for wheel = 1, 4 do
        local window = ciphers.SPIDER .. "/Lock/Wheels/W" .. wheel
        local w = screen_rect(window, true)
        for digit = 0, 9 do
            local d = screen_rect(window .. "/Strip/" .. digit, true)
            if math.abs((d.bottom + d.top) - (w.bottom + w.top)) < 8 then
                shown = shown .. digit
            end
        end
    end
    return shown
end

local function middle(rect)
    return (rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2
end

--- The password box's tile of that digit, on the row or on the rim.
function ciphers.box_tile(digit)
    for _, track in ipairs({"MoveCenter", "RotationCenter"}) do
        local path = ciphers.BOX .. "/Box/" .. track .. "/Btn_" .. digit
        if exists(path) then
            return path
        end
    end
end

--- The password box's row, left to right from the crossing, as a text of digits.
function ciphers.box_row()
    local dial = screen_rect(ciphers.BOX .. "/Box/Dial", true)
    local cx, cy = middle(dial)
    local unit = (dial.right - dial.left) / 500
    local tiles = {}
    for digit = 0, 9 do
        local x, y = middle(screen_rect(ciphers.box_tile(digit), true))
        if math.abs(y - cy) < 10 * unit and x > cx + 300 * unit then
            tiles[#tiles + 1] = {x = x, digit = digit}
        end
    end
    table.sort(tiles, function(a, b) return a.x < b.x end)
    local row = ""
    for _, tile in ipairs(tiles) do
        row = row .. tile.digit
    end
    return row
end

--- The hollow of the tile door that a tile lies over, or "" while it rests at the side.
function ciphers.hollow_of(tile)
    local tx, ty = middle(screen_rect(ciphers.DOOR .. "/Tiles/" .. tile, true))
    for row = 1, 3 do
        for column = 1, 3 do
            local name = "P" .. row .. column
            local x, y = middle(screen_rect(ciphers.DOOR .. "/Face/Sockets/" .. name, true))
            if math.abs(x - tx) < 4 and math.abs(y - ty) < 4 then
                return name
            end
        end
    end
    return ""
end

--- Closes the password box left half done, at "10825", and opens it again as it was left; then,
--- through a restart in `language`, opens a new box, whose tiles lie where they began.
function ciphers.box_kept_then_fresh(language)
    locks.close(ciphers.BOX)
    story.operate("ClockBox")
    locks.ready(ciphers.BOX)
    assert(ciphers.box_row() == "10825", "shown again as it was left: " .. ciphers.box_row())
    locks.close(ciphers.BOX)

    locks.save_and_continue(language, ciphers.WING)
    story.operate("ClockBox")
    locks.ready(ciphers.BOX)
    assert(ciphers.box_row() == "25108", "a new box starts afresh: " .. ciphers.box_row())
end

return ciphers
