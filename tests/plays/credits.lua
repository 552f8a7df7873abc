-- The credits open at the top, scroll while a key is held, and close by their key or button;
-- meanwhile the options under them take no key. Their length follows the language.
local menus = require("lib.menus")
local story = require("lib.story")

local CREDITS = "MainGame/Canvas/UiRoot/Layer-15/Credits(Clone)"
local TITLE = CREDITS .. "/Frame/View/Window/Content/Sidelight"

local CONTENT = CREDITS .. "/Frame/View/Window/Content"
local WINDOW = CREDITS .. "/Frame/View/Window"

local function height()
    local _, y = screen_position(TITLE)
    return y
end

-- Whether a part of the roll stands wholly inside the view.
local function in_view(part)
    local _, screen_height = screen_size()
    local scale = screen_height / 1080
    local _, middle = screen_position(WINDOW)
    local _, y = screen_position(CONTENT .. "/" .. part)
    return math.abs(y - middle) < (295 - 40) * scale
end

-- Holding the key for the whole roll and more ends it on its last line.
local function scroll_to_the_end()
    key_down("S")
    seconds(11)
    key_up("S")
    frames(2)
end

local function open_credits()
    menus.steer_to("SettingPanel/Credits", "Down")
    key("Return")
    wait_for(function() return exists(CREDITS) and input_enabled() end)
    seconds(0.5)
end

system_language("English")
story.start_menu()
menus.start_button("Options")
key("Return")
menus.wait_shown("SettingPanel")
open_credits()
local top = height()
assert(in_view("Design/Role") and in_view("Design/Credit"), "the first view is a full page")
screenshot("credits_top")

-- Ten seconds of holding run through the whole roll, so two go a fifth of the way.
key_down("S")
seconds(2)
key_up("S")
frames(2)
local moved = height()
assert(moved > top + 1200 and moved < top + 1700, "held, the key scrolls")
seconds(0.5)
assert(height() == moved, "let go, it stops")
screenshot("credits_scrolled")
scroll_to_the_end()
assert(in_view("Thanks"), "the roll ends on its last line")
screenshot("credits_end")

key("Escape")
wait_for(function() return not exists(CREDITS) end)
assert(shown("SettingPanel"), "the close key closed the credits only")

-- Chinese has a longer roll; the close button works as well as the key.
menus.steer_to("SettingPanel/Language", "Up")
key("Return")
frames(3)
click("SettingPanel/LanguageList/Plate/Entries/Item1")
wait_for(function() return language() == 1 end)
open_credits()
assert(math.abs(height() - top) < 1, "it opens at the top again")
assert(in_view("Design/Role") and in_view("Design/Credit"), "in Chinese too")
screenshot("credits_chinese")
key_down("S")
seconds(2)
key_up("S")
frames(2)
assert(height() > top + 3000, "the same time goes further through a longer roll")
screenshot("credits_chinese_scrolled")
scroll_to_the_end()
assert(in_view("Thanks"), "the longer roll ends on its last line too")
screenshot("credits_chinese_end")
click(CREDITS .. "/Frame/Footer/Back")
wait_for(function() return not exists(CREDITS) and input_enabled() end)
key("Escape")
menus.wait_gone("SettingPanel")
