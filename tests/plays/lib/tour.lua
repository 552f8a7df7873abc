-- Every menu worked by the pointer alone: the mouse, or a finger on a phone. The console, which
-- needs a keyboard, only brings up the profiles and the pause menu.
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")

local ROWS = "SettingPanel/Frame/Rows/"
local CREDITS = "MainGame/Canvas/UiRoot/Layer-15/Credits(Clone)"

local function open(button, panel)
    click(button)
    menus.wait_shown(panel)
end

local function pick(list, entry)
    frames(3)
    assert(active("SettingPanel/" .. list), list)
    click("SettingPanel/" .. list .. "/Plate/Entries/" .. entry)
    frames(3)
    assert(not active("SettingPanel/" .. list))
end

local function options(words)
    open("StartPanel/Options", "SettingPanel")
    click(ROWS .. "Quests/Controls/Choice/Right")
    frames(2)
    assert(text(ROWS .. "Quests/Controls/Open/Label") == words.hidden)
    if is_phone() then
        -- A phone's picture fills its screen: there is no window, size or resolution to choose.
        for _, row in ipairs({"Display", "PictureSize", "Resolution"}) do
            assert(not active(ROWS .. row), row .. " is for a desktop")
        end
    else
        -- A picture size is a full screen's; a window then takes a resolution of its own.
        click(ROWS .. "PictureSize/Controls/Open")
        pick("GameModeList", "Item1")
        assert(text(ROWS .. "PictureSize/Controls/Open/Label") == words.large)
        assert(display().windowed == 0)
        click(ROWS .. "Display/Controls/Choice/Left")
        frames(2)
        assert(display().windowed == 1)
        click(ROWS .. "Resolution/Controls/Open")
        screenshot("resolution_list")
        pick("ResolutionList", "Item1")
        assert(display().windowed == 1 and display().width < 1920)
    end
    click(ROWS .. "FrameRate/Controls/Open")
    -- The list opens just below its row, whichever rows are left out above it.
    frames(3)
    local row = screen_rect(ROWS .. "FrameRate", true)
    local plate = screen_rect("SettingPanel/FrameList/Plate", true)
    local height = row.top - row.bottom
    assert(plate.top < row.bottom and plate.top > row.bottom - 2 * height, "the list is off its row")
    pick("FrameList", "Item1")
    assert(display().frame_cap == 60)
    drag(ROWS .. "Music/Controls/Slider/Knob", ROWS .. "Music/Controls/Slider/Fill")
    assert(bus_volume("bus:/Master/Background") < 0.8, bus_volume("bus:/Master/Background"))
    screenshot("options")

    click("SettingPanel/Frame/Buttons/First/Privacy")
    assert(opened_urls()[#opened_urls()] == "https://sidelight.example/privacy")
    click("SettingPanel/Frame/Buttons/Second/FrameCounter")
    frames(2)
    assert(not shown("FPSPanel"))
    click("SettingPanel/Frame/Buttons/Second/FrameCounter")
    frames(2)
    assert(shown("FPSPanel"))
    open("SettingPanel/Frame/Buttons/Second/DeleteSaves", "DeleteArchivePanel")
    click("DeleteArchivePanel/No")
    wait_for(function() return not active("DeleteArchivePanel") and input_enabled() end)
    assert(#saves() == 1, "no is no")

    click("SettingPanel/Frame/Buttons/First/Credits")
    wait_for(function() return exists(CREDITS) and input_enabled() end)
    seconds(0.5)
    drag(CREDITS .. "/Frame/Bar/Handle", CREDITS .. "/Frame/Footer")
    frames(3)
    screenshot("credits_dragged")
    click(CREDITS .. "/Frame/Footer/Back")
    wait_for(function() return not exists(CREDITS) and input_enabled() end)
    click("SettingPanel/Frame/Footer/Back")
    menus.wait_gone("SettingPanel")
end

local function chapters()
    open("StartPanel/Chapters", "ChapterPanel")
    click("ChapterPanel/Frame/Tabs/Workshop")
    frames(3)
    assert(active("ChapterPanel/Frame/Menus/Workshop/Name"))
    screenshot("chapters_workshop")
    click("ChapterPanel/Frame/Tabs/Lighthouse")
    frames(3)
    assert(active("ChapterPanel/Frame/Menus/Lighthouse/Image/DarkLighthouse"))
    -- Its button hides it, where its key closes it.
    click("ChapterPanel/Frame/Footer/Back")
    wait_for(function() return not active("ChapterPanel") and input_enabled() end)
end

local function profiles()
    start.command("ui.show ProfileDataSelectPanel")
    menus.wait_shown("ProfileDataSelectPanel")
    click("ProfileDataSelectPanel/Frame/Slots/Slot2/Card")
    frames(3)
    assert(active("ProfileDataSelectPanel/Frame/Slots/Slot2/Card/InUse"))
    screenshot("profiles")
    click("ProfileDataSelectPanel/Frame/Slots/Slot1/Card")
    frames(3)
    assert(active("ProfileDataSelectPanel/Frame/Slots/Slot1/Card/InUse"))
    click("ProfileDataSelectPanel/Frame/Footer/Back")
    menus.wait_gone("ProfileDataSelectPanel")
end

local function load_and_pause()
    open("StartPanel/Load", "DataSelectPanel")
    click("DataSelectPanel/Frame/Slots/Top/Slot1/Photo")
    story.settle()
    assert(level() == story.QUAY)

    start.command("ui.show ExitPanel")
    menus.wait_shown("ExitPanel")
    click("ExitPanel/Frame/Buttons/Save")
    wait_for(function() return logged("手动存档") end)
    open("ExitPanel/Frame/Buttons/Options", "SettingPanel")
    click("SettingPanel/Frame/Footer/Back")
    menus.wait_gone("SettingPanel")
    open("ExitPanel/Frame/Buttons/Load", "DataSelectPanel")
    screenshot("pause_load_list")
    click("DataSelectPanel/Frame/Footer/Back")
    menus.wait_gone("DataSelectPanel")
    assert(shown("ExitPanel") and time_scale() == 0)
    click("ExitPanel/Frame/Buttons/SaveAndQuit")
    wait_for(function() return shown("StartPanel") and input_enabled() end, 20)
    assert(saves()[#saves()].save_point == 3 and time_scale() == 1)
end

--- `words` has the texts of the language: `hidden` and `large`.
return function(words)
    story.new_game()
    restart()
    story.start_menu()
    start.unlock_console()
    options(words)
    chapters()
    profiles()
    load_and_pause()
end
