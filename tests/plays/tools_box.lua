-- The tools box: coins go in as they are carried, wheels turn by the mouse, a half-done
-- box is saved with the game, and the answer cut into its foot opens it.
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")

local BOX = "ToolsBox"

local function open_box()
    start.command("littlegame.open 1046100")
    wait_for(function() return shown(BOX) and input_enabled() end, 5)
    seconds(1)
end

local function close_box()
    key("Escape")
    wait_for(function() return not exists(BOX) or not shown(BOX) end, 5)
    story.settle()
end

local function turn(wheel, times)
    for _ = 1, times do
        click(BOX .. "/Box/" .. wheel)
        seconds(0.8)
    end
end

system_language("English")
story.new_game()
start.unlock_console()
start.command("item.gain 90009")
start.command("item.gain 90010")

-- Two coins go in; the right wheel stays dark and only shakes.
open_box()
assert(items(90009) == 0 and items(90010) == 0)
assert(active(BOX .. "/Box/Up/Light") and active(BOX .. "/Box/Left/Light"))
assert(not active(BOX .. "/Box/Right/Light"))
turn("Up", 2)
turn("Left", 4)
turn("Right", 1)
screenshot("two_coins")
assert(sprite(BOX .. "/Box/Up/Window/Icon") == "Star")
assert(sprite(BOX .. "/Box/Left/Window/Icon") == "Anchor")
close_box()

-- Half done, saved with the game, and taken up again after a restart.
key("Tab")
menus.wait_shown("TabPanel")
click("TabPanel/Frame/Buttons/Leave")
wait_for(function() return shown("ConfirmPanel") end, 5)
seconds(0.6)
click("ConfirmPanel/Frame/Answers/Yes")
wait_for(function() return shown("StartPanel") end, 30)
restart()
story.start_menu()
key("Return")
story.settle()
start.unlock_console()
start.command("item.gain 90011")
open_box()
assert(active(BOX .. "/Box/Up/Light") and active(BOX .. "/Box/Right/Light"))
assert(items(90011) == 0)
seconds(0.4)
screenshot("three_coins")

-- A new box starts its wheels at the sun again; the answer is a star, an anchor and a moon.
turn("Up", 2)
turn("Left", 4)
screenshot("almost")
turn("Right", 1)
wait_for(function() return not exists(BOX) end, 5)
story.settle()
screenshot("opened")
