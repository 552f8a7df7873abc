local check = require("lib.check")

local function height_of(path)
    return select(2, screen_position(path))
end

local function press_buttons()
    click("Ring")
    assert(text("Status") == "钟响了。")

    click("Leave")
    screenshot("dialog")
    local reached, why = pcall(click, "Ring")
    assert(not reached and why:find("Dialog' would take the press"), why)
    click("Stay")
    assert(not active("Dialog"))

    assert(not active("Tick"))
    click("Lamp")
    assert(active("Tick"))
end

local function slide()
    local x, y = screen_position("Oil")
    drag("Knob", x + 100, y + 40)
    check.near(x + 100, y, 2, screen_position("Knob"))
end

local function name_the_boat()
    click("Boat")
    type_text("海燕 Petrels")
    key("Backspace")
    key("Return")
    assert(text("Boat") == "海燕 Petrel" and not active("Hint"))
    assert(text("Status") == "海燕 Petrel")
end

local function scroll()
    local top = height_of("Pages")
    drag("Handle", screen_position("Handle"), 0)
    assert(height_of("Pages") > top + 50)

    -- A drag that begins on a button scrolls, and does not click.
    local x, y = screen_position("Sign")
    drag("Sign", x, y - 30, 60)
    frames(60)
    assert(height_of("Sign") < y - 25 and text("Status") ~= "Signed.")
    click("Sign")
    assert(text("Status") == "Signed.")
end

--- Works every widget of the level "Widgets", by finger on a phone and by mouse elsewhere.
return function()
    screenshot("untouched")
    press_buttons()
    slide()
    name_the_boat()
    screenshot("filled_in")
    scroll()
    screenshot("scrolled")
end
