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

return ciphers
