-- The pause menu stops time, saves by hand, opens the load list and the options, and leaves for the
-- start menu with a save that Continue takes up again.
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")

local BUTTONS = "ExitPanel/Frame/Buttons/"

local function open_pause_menu()
    start.command("ui.show ExitPanel")
    menus.wait_shown("ExitPanel")
    assert(time_scale() == 0 and focused() == "ExitPanel/Resume", focused())
end

system_language("ChineseSimplified")
story.new_game()
start.unlock_console()
open_pause_menu()
assert(active(BUTTONS .. "SaveAndQuit") and not active(BUTTONS .. "Quit"))
screenshot("pause_menu")

key("Escape")
menus.wait_gone("ExitPanel")
assert(time_scale() == 1)

open_pause_menu()
menus.steer_to("ExitPanel/Save", "Down")
key("Return")
wait_for(function() return logged("手动存档") end)

menus.steer_to("ExitPanel/Load", "Down")
key("Return")
menus.wait_shown("DataSelectPanel")
screenshot("load_list")
key("Escape")
menus.wait_gone("DataSelectPanel")
assert(shown("ExitPanel") and time_scale() == 0)

menus.steer_to("ExitPanel/Options", "Down")
key("Return")
menus.wait_shown("SettingPanel")
assert(not active("SettingPanel/Credits"), "the pause menu's options have no credits")
screenshot("options")
key("Escape")
menus.wait_gone("SettingPanel")

menus.steer_to("ExitPanel/SaveAndQuit", "Down")
screenshot("save_and_quit")
key("Return")
wait_for(function() return shown("StartPanel") and input_enabled() end, 20)
assert(time_scale() == 1 and level() == 0)
assert(saves()[#saves()].save_point == 3, "leaving saves at its own save point")

restart()
story.start_menu()
assert(focused() == "StartPanel/Continue")
key("Return")
story.settle()
assert(level() == story.QUAY)
