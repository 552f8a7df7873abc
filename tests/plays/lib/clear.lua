-- What a player must see in a room, kept clear of what the HUD lays over it: a phone's touch keys,
-- and, over a station under a sign, the bubble of its prompt.
local clear = {}

local TOUCH = "GamePanel/Touch/"
-- The keys of the top row, which stand at the height of what stands in a room, and all of them,
-- for a bubble. The keys of the bottom corners may hide the feet of furniture on the floor's edge.
local TOP_ROW = {"Option", "Lantern"}
local KEYS = {"Option", "Lantern", "Use", "Walk", "Run", "Stick"}
local PROMPTS = {"Use", "Talk", "Look", "Enter", "PickUp"}

function clear.meet(a, b)
    return a.left < b.right and a.right > b.left and a.bottom < b.top and a.top > b.bottom
end

--- The card of the prompt's bubble shown, if any.
function clear.prompt()
    for _, name in ipairs(PROMPTS) do
        local card = name .. "(Clone)/Body/Pop/Card"
        if active(card) then
            return card
        end
    end
end

local function clear_of(rect, keys, what, where)
    for _, name in ipairs(keys) do
        local key = TOUCH .. name
        assert(not (active(key) and clear.meet(rect, screen_rect(key))),
               string.format("%s lies under the touch key %s (%s)", what, name, where))
    end
end

--- On a phone, the things at those paths that are in sight, and the bubble shown, lie under no
--- touch key.
function clear.of_touch(paths, where)
    if not is_phone() then
        return
    end
    for _, path in ipairs(paths) do
        if active(path) then
            clear_of(screen_rect(path), TOP_ROW, path, where)
        end
    end
    local card = clear.prompt()
    if card then
        clear_of(screen_rect(card), KEYS, card, where)
    end
end

--- The bubble shown stands clear of the sign at that path.
function clear.of_sign(sign)
    local card = clear.prompt()
    assert(card, "no bubble shows under " .. sign)
    assert(not clear.meet(screen_rect(card), screen_rect(sign, true)),
           "the bubble touches the sign " .. sign)
end

--- The HUD's watch, once it is up, meets neither the room's name nor the quest list, nor, on a
--- phone, a touch key.
function clear.watch(where)
    local WATCH, SHEET = "GamePanel/Watch/Face", "GamePanel/Quests/Board/Sheet/"
    wait_for(function() return alpha("GamePanel/Watch") == 1 end, 5)
    local watch = screen_rect(WATCH, true)
    local title = screen_rect(SHEET .. "Title", true)
    assert(not clear.meet(watch, title), "the watch lies over the room's name (" .. where .. ")")
    if #quests() > 0 then
        assert(not clear.meet(watch, screen_rect(SHEET .. "List")),
               "the watch lies over the quest list (" .. where .. ")")
    end
    if is_phone() then
        clear_of(watch, KEYS, "the watch", where)
    end
end

return clear
