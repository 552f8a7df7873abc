-- A player mashing at everything: bursts of held keys and sticks, the action keys, Esc, switching,
-- the items, pad buttons, and presses on the buttons shown and anywhere else. `math.random` is
-- seeded from the play's seed, so a seed repeats its run. The game must never lock up: input shut
-- for a minute with nothing on screen that takes keys is a soft-lock, and fails the play with where
-- it happened.
local monkey = {}

monkey.SOFT_LOCK = 60 -- seconds of game time

local MOVE_KEYS = { "A", "D", "W", "S", "Left", "Right", "Up", "Down" }
local ACTION_KEYS = {
    "E", "E", "E", "Return", "Return", "Space", "Q", "F", "C", "C", "Tab", "Tab", "Escape",
    "Escape", "B", "H", "V", "T", "X", "Z", "R", "PageUp", "PageDown", "Left", "Right", "Up", "Down",
}
local PAD_BUTTONS = {
    "South", "South", "South", "East", "East", "West", "North", "Start", "Select",
    "LeftShoulder", "RightShoulder", "Up", "Down", "Left", "Right", "LeftStickPress",
    "RightStickPress",
}

--- What the game says to a player who gets something wrong; they are warnings, and a player
--- mashing at random gets many things wrong.
local PLAYERS_MISTAKES = {
    "无法使用道具!", -- an item chosen in the tab menu, where nothing asks for one
    "道具不符:", -- the wrong item for what asks for one
}

local function pick(list)
    return list[math.random(#list)]
end

local shut_since = nil
local seen_levels, seen_panels = {}, {}

--- Notes what the run has reached, for its report.
local function note()
    seen_levels[level()] = true
    for _, name in ipairs(panels()) do
        seen_panels[name] = true
    end
end

local function names(set)
    local list = {}
    for name in pairs(set) do
        table.insert(list, tostring(name))
    end
    table.sort(list)
    return table.concat(list, " ")
end

--- What the player could see: the level, the panels, and who keeps input shut.
local function where()
    local shown = panels()
    return string.format("level %d; panels shown: %s; input held by: %s", level(),
        #shown > 0 and table.concat(shown, ", ") or "none",
        table.concat(input_holders(), ", "))
end

--- Watches for a soft-lock after every frame.
local function watch()
    if has_quit() then
        return
    end
    if input_enabled() or #panels(true) > 0 then
        shut_since = nil
    elseif not shut_since then
        shut_since = now()
    elseif now() - shut_since >= monkey.SOFT_LOCK then
        error(string.format("soft-lock: input has been shut for %g s with nothing to answer; %s",
            monkey.SOFT_LOCK, where()))
    end
end

monkey.watch = watch

local function wait(count)
    for _ = 1, count do
        if has_quit() then
            return
        end
        frames(1)
        watch()
    end
end

--- Every device verb lets a frame pass.
local function act(verb, ...)
    if not has_quit() then
        verb(...)
        watch()
    end
end

local function hold_key(name, count)
    act(key_down, name)
    wait(count)
    act(key_up, name)
end

local function random_point()
    local width, height = screen_size()
    return math.random(0, math.floor(width) - 1), math.random(0, math.floor(height) - 1)
end

local function press_a_button()
    local all = buttons()
    if #all == 0 then
        return
    end
    local path = pick(all)
    local ok, x, y = pcall(screen_position, path)
    if ok then
        act(click, x, y)
    end
end

local moves = {}

function moves.walk()
    local name = pick(MOVE_KEYS)
    local run = math.random() < 0.3
    if run then
        act(key_down, "LeftShift")
    end
    hold_key(name, math.random(5, 120))
    if run then
        act(key_up, "LeftShift")
    end
end

function moves.key()
    act(key, pick(ACTION_KEYS))
end

function moves.mash()
    for _ = 1, math.random(2, 8) do
        act(key, pick(ACTION_KEYS))
        wait(math.random(0, 6))
    end
end

function moves.walk_and_act()
    local name = pick(MOVE_KEYS)
    act(key_down, name)
    for _ = 1, math.random(1, 4) do
        wait(math.random(5, 30))
        act(key, pick({ "E", "Space", "Q", "C" }))
    end
    act(key_up, name)
end

function moves.pad()
    act(pad, pick(PAD_BUTTONS))
end

function moves.stick()
    local angle = math.random() * 2 * math.pi
    local length = math.random() < 0.7 and 1 or math.random()
    local side = math.random() < 0.8 and "Left" or "Right"
    act(stick, math.cos(angle) * length, math.sin(angle) * length, side)
    for _ = 1, math.random(0, 3) do
        wait(math.random(5, 40))
        act(pad, pick({ "South", "South", "West", "East", "LeftShoulder" }))
    end
    wait(math.random(5, 60))
    act(stick, 0, 0, side)
end

function moves.trigger()
    local name = pick({ "LeftTrigger", "RightTrigger" })
    act(pad_down, name)
    wait(math.random(1, 30))
    act(pad_up, name)
end

function moves.button()
    press_a_button()
end

function moves.buttons()
    for _ = 1, math.random(2, 5) do
        press_a_button()
        wait(math.random(2, 20))
    end
end

function moves.click()
    local x, y = random_point()
    if math.random() < 0.1 and not is_phone() then
        act(click, x, y, "Right")
    else
        act(click, x, y)
    end
end

function moves.drag()
    local x1, y1 = random_point()
    local x2, y2 = random_point()
    act(drag, x1, y1, x2, y2, math.random(2, 30))
end

function moves.wheel()
    act(wheel, math.random(-3, 3))
end

--- Two fingers at once, or a finger that slides: the virtual stick, pinches, a palm.
function moves.fingers()
    local x1, y1 = random_point()
    local x2, y2 = random_point()
    act(touch_down, x1, y1, 1)
    act(touch_down, x2, y2, 2)
    for _ = 1, math.random(1, 20) do
        local x, y = random_point()
        act(touch_move, x, y, math.random(1, 2))
    end
    act(touch_up, 2)
    act(touch_up, 1)
end

--- What else a player's machine does: the window loses the focus, the pad is pulled out or
--- another is plugged in, the window is resized.
function moves.machine()
    local roll = math.random(3)
    if roll == 1 then
        act(focus, false)
        wait(math.random(1, 60))
        act(focus, true)
    elseif roll == 2 then
        if math.random() < 0.5 then
            act(plug, pick({ "PS", "Xbox" }))
        else
            act(pcall, unplug) -- there may be none
        end
    elseif not is_phone() then
        local sizes = { { 1280, 720 }, { 1920, 1080 }, { 800, 600 }, { 2560, 1080 }, { 1024, 768 } }
        local size = pick(sizes)
        act(resize_window, size[1], size[2])
    end
end

function moves.pause()
    wait(math.random(1, 90))
end

--- How often each device is used: a seed leans on one of them, as players do.
local STYLES = {
    keyboard = {
        walk = 6, key = 6, mash = 3, walk_and_act = 4, button = 1, click = 1, pause = 2,
        machine = 0.2,
    },
    pad = { stick = 6, pad = 8, trigger = 1, walk = 1, button = 1, pause = 2, machine = 0.2 },
    mouse = {
        button = 6, buttons = 2, click = 5, drag = 2, wheel = 1, key = 1, walk = 1, pause = 2,
        machine = 0.2,
    },
    mixed = {
        walk = 3, key = 3, mash = 2, walk_and_act = 2, pad = 2, stick = 2, trigger = 1, button = 3,
        buttons = 1, click = 2, drag = 1, wheel = 1, pause = 2, machine = 0.3,
    },
}
local PHONE_STYLE = {
    button = 6, buttons = 2, click = 6, drag = 4, fingers = 2, pause = 2, key = 1, machine = 0.2,
}

local function weighted(style)
    local names, total = {}, 0
    for name, weight in pairs(style) do
        table.insert(names, name)
        total = total + weight
    end
    table.sort(names) -- `pairs` has no fixed order, and the seed must repeat its run
    return function()
        local roll = math.random() * total
        for _, name in ipairs(names) do
            roll = roll - style[name]
            if roll <= 0 then
                return name
            end
        end
        return names[#names]
    end
end

--- The Workshop's gallery of effects, which no chapter leads to.
monkey.GALLERY = 1040

--- Where a run may begin: the start menu, the gallery, or a new game in any level of a chapter.
--- Call it first: it also chooses the machine's language.
function monkey.choose_start()
    system_language(pick({ "English", "ChineseSimplified", "ChineseTraditional" }))
    local starts = { "menu", monkey.GALLERY }
    for _, scene in ipairs(levels()) do
        if scene.chapter ~= 0 then
            table.insert(starts, scene.id)
        end
    end
    return pick(starts)
end

--- Plays for that many frames, beginning at `start` (a level's id, or "menu").
function monkey.play(start, count)
    local style_names = { "keyboard", "pad", "mouse", "mixed" }
    local style = is_phone() and "phone" or pick(style_names)
    local next_move = weighted(is_phone() and PHONE_STYLE or STYLES[style])
    print(string.format("monkey: from %s, %s", tostring(start), style))
    for _, text in ipairs(PLAYERS_MISTAKES) do
        allow_warning(text)
    end
    if start ~= "menu" then
        restart()
        begin(start)
    end
    local finish = now() + count / 60
    while now() < finish do
        moves[next_move()]()
        if not has_quit() then
            note()
        end
        if has_quit() then
            print(string.format("monkey: the game quit at %.1f s, and starts again", now()))
            restart()
            shut_since = nil
        end
    end
    print(string.format("monkey: levels %s; panels %s", names(seen_levels), names(seen_panels)))
end

return monkey
