-- The menus by an Xbox pad as a newcomer tries them: the tab menu with an empty bag has a focused
-- button and offers the confirm key only where it does something; a move along a row stays in
-- it; the options' two rows of buttons are rows; Select and Start open the menu in the middle of
-- a talk, which waits; and a pad that is unplugged and plugged in again says so.
local menus = require("lib.menus")
local story = require("lib.story")
local talk = require("lib.talk")

local HINT = "TabPanel/Frame/Footer/Choose"

local function open_tab_menu(button)
    pad(button or "Select")
    menus.wait_shown("TabPanel")
end

local function close_tab_menu(button)
    pad(button or "East")
    wait_for(function() return not shown("TabPanel") and input_enabled() end, 5)
    seconds(0.3)
end

--- Presses each step in turn, and checks where the focus lands after each.
local function steps(table_of_steps)
    for _, step in ipairs(table_of_steps) do
        local press, where = step[1], step[2]
        pad(press)
        frames(4)
        assert(menus.is_at(where), press .. " led to " .. focused() .. ", not " .. where)
    end
end

begin(story.QUAY)
plug("Xbox")
story.settle()
seconds(8)   -- past the opening's toasts

-- An empty bag: the first button has the focus, and the hint names what the press does.
open_tab_menu()
assert(focused() == "TabPanel/Options", "an empty bag leaves the menu without a focus: " .. focused())
assert(active(HINT) and text(HINT .. "/Label") == "Select")
screenshot("empty_bag")
close_tab_menu()

-- One thing carried: it has the focus, and the confirm key, which only reads about it, shows no
-- hint. Along the row there is nothing else; across, the nearest of the buttons.
story.take_matches()
open_tab_menu()
assert(text("TabPanel/Frame/About/Title") == "Matches")
assert(not active(HINT), "the confirm key does nothing to a thing in the tab menu")
steps({
    {"Right", "TabPanel/Slot(Clone)"}, {"Left", "TabPanel/Slot(Clone)"},
    {"Down", "TabPanel/Options"}, {"Left", "TabPanel/Leave"}, {"Right", "TabPanel/Options"},
    {"Right", "TabPanel/Archives"}, {"Up", "TabPanel/Slot(Clone)"}, {"Down", "TabPanel/Options"},
})
assert(active(HINT))
screenshot("one_thing")

-- The options: down the rows to the buttons, then along each row of buttons and between them.
pad("South")
menus.wait_shown("SettingPanel")
menus.steer_to("SettingPanel/Credits", "Down", pad)
steps({
    {"Right", "SettingPanel/Privacy"}, {"Right", "SettingPanel/First/Controls"},
    {"Down", "SettingPanel/FrameCounter"}, {"Right", "SettingPanel/DeleteSaves"},
    {"Right", "SettingPanel/FrameCounter"}, {"Left", "SettingPanel/DeleteSaves"},
    {"Up", "SettingPanel/Credits"}, {"Up", "SettingPanel/Sounds"},
    {"Down", "SettingPanel/Credits"}, {"Down", "SettingPanel/FrameCounter"},
})
screenshot("option_buttons")
pad("East")
menus.wait_gone("SettingPanel")
close_tab_menu()

-- In a talk, Select and Start bring up the menu over it, and the talk goes on where it was.
story.go_through("InnDoor", story.INN)
talk.speak_to(talk.HEDDA_X)
pad("South")
frames(2)
local line = talk.line()
open_tab_menu("Select")
assert(focused() == "TabPanel/Slot(Clone)", focused())
screenshot("menu_in_talk")
close_tab_menu("East")
assert(talk.open() and talk.line() == line, "the talk waits while the menu is open")
open_tab_menu("Start")
close_tab_menu("Start")
assert(talk.open() and talk.line() == line)
screenshot("talk_again")
pad("South")
talk.wait_line("gone dark")

-- Unplugged, the pad says so and the hints go back to the keys; plugged in again, it says that.
unplug()
wait_for(function() return shown("PadTips") end, 2)
assert(text("PadTips/Plate/Line") == "Controller disconnected")
assert(input_mode() == "KeyboardMouse")
frames(20)
screenshot("unplugged")
wait_for(function() return not active("PadTips") end, 10)
plug("Xbox")
wait_for(function() return shown("PadTips") end, 2)
assert(text("PadTips/Plate/Line") == "Controller connected")
frames(20)
screenshot("plugged")
