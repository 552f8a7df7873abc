-- Every option changed by the keyboard alone, applied at once, and still set after a restart.
local story = require("lib.story")

local ROW = "SettingPanel/Frame/Rows/"
local LABEL = {
    Quests = "Quests/Controls/Open/Label",
    Display = "Display/Controls/Choice/Value",
    PictureSize = "PictureSize/Controls/Open/Label",
    Language = "Language/Controls/Open/Label",
    Resolution = "Resolution/Controls/Open/Label",
    FrameRate = "FrameRate/Controls/Open/Label",
}

local function value(row)
    return text(ROW .. LABEL[row])
end

local function settle()
    frames(3)
    wait_for(input_enabled)
end

local function open_options()
    for _ = 1, 6 do
        if focused() == "StartPanel/Options" then break end
        key("Down")
        frames(3)
    end
    assert(focused() == "StartPanel/Options", focused())
    key("Return")
    wait_for(function() return shown("SettingPanel") and input_enabled() end)
    seconds(0.3)
end

local function go_to(row)
    for _ = 1, 12 do
        local at = "SettingPanel/" .. row
        if focused() == at or focused():sub(1, #at + 1) == at .. "/" then return end
        key("Down")
        frames(2)
    end
    error("no row " .. row .. ", at " .. focused())
end

--- Opens the list of the focused row and picks its entry that reads `wanted`.
local function pick(list, wanted, opener)
    key(opener or "Return")
    settle()
    assert(active("SettingPanel/" .. list), list)
    for _ = 1, 8 do
        if text(focused()) == wanted then break end
        key("Down")
        frames(2)
    end
    assert(text(focused()) == wanted, text(focused()))
    key("Return")
    settle()
    assert(not active("SettingPanel/" .. list), list .. " stays open")
end

system_language("English")
story.start_menu()
-- The start-up shows 80 % of the desktop, 1920 x 1080, in full screen.
assert(display().width == 1536 and display().windowed == 0)
open_options()
assert(focused() == "SettingPanel/Quests", focused())
assert(value("Quests") == "Shown" and value("Display") == "Full screen")
assert(value("PictureSize") == "Standard (80%)" and value("FrameRate") == "30 a second")
assert(alpha(ROW .. "Resolution/Controls") == 0.5, "no resolution to choose in full screen")
screenshot("options")

-- Escape closes an open list, and only the list.
key("Right")
settle()
assert(active("SettingPanel/QuestList"))
screenshot("quest_list")
key("Escape")
settle()
assert(not active("SettingPanel/QuestList") and shown("SettingPanel"))
assert(focused() == "SettingPanel/Quests")
pick("QuestList", "Hidden", "Right")
assert(value("Quests") == "Hidden")

go_to("PictureSize")
pick("GameModeList", "Large (95%)", "Left")
assert(value("PictureSize") == "Large (95%)")
assert(display().width == 1824 and display().height == 1026, "95 % of the desktop")

go_to("Display")
key("Right")
settle()
assert(value("Display") == "Window" and display().windowed == 1)
assert(alpha(ROW .. "Resolution/Controls") == 1)
-- The window keeps the picture's resolution, and the row says so.
assert(value("Resolution") == "1824x1026", value("Resolution"))

go_to("Resolution")
pick("ResolutionList", "1280x720")
assert(value("Resolution") == "1280x720" and display().width == 1280 and display().height == 720)

go_to("FrameRate")
pick("FrameList", "60 a second")
assert(value("FrameRate") == "60 a second" and display().frame_cap == 60)

go_to("Music")
for _ = 1, 3 do key("Left") end
assert(math.abs(bus_volume("bus:/Master/Background") - 0.7) < 0.01)
go_to("Sounds")
for _ = 1, 5 do key("Left") end
assert(math.abs(bus_volume("bus:/Master/AllEffect/Effect") - 0.5) < 0.01)
key("Right")
assert(math.abs(bus_volume("bus:/Master/AllEffect/Effect") - 0.6) < 0.01)

-- The language last, so that the picture shows the rest in Chinese.
go_to("Language")
pick("LanguageList", "简体中文")
assert(language() == 1 and value("Language") == "简体中文" and value("Quests") == "隐藏")
seconds(0.3)
screenshot("changed_chinese")

key("Escape")
wait_for(function() return not exists("SettingPanel") and input_enabled() end)
assert(saved("SettingData"))

restart()
story.start_menu()
assert(language() == 1 and display().frame_cap == 60, "the start-up applies what it keeps")
assert(math.abs(bus_volume("bus:/Master/Background") - 0.7) < 0.01)
assert(math.abs(bus_volume("bus:/Master/AllEffect/Effect") - 0.6) < 0.01)
open_options()
assert(value("Quests") == "隐藏" and value("FrameRate") == "每秒 60 帧")
assert(value("Language") == "简体中文")
-- The start-up shows 80 % of the desktop in full screen again, and the rows say what is shown.
assert(display().windowed == 0 and display().width == 1536)
assert(value("Display") == "全屏" and value("PictureSize") == "标准（80%）")
assert(value("Resolution") == "1536x864", value("Resolution"))
screenshot("after_restart")

-- A resolution that is kept but not shown is applied when it is chosen again.
go_to("Display")
key("Left")
settle()
assert(value("Display") == "窗口" and display().windowed == 1 and value("Resolution") == "1536x864")
go_to("Resolution")
pick("ResolutionList", "1280x720")
assert(display().width == 1280 and display().height == 720)

-- Back to full screen takes the 16:9 resolution nearest the desktop's.
go_to("Display")
key("Left")
settle()
assert(value("Display") == "全屏" and display().windowed == 0)
assert(value("Resolution") == "1920x1080" and display().width == 1920)
key("Escape")
wait_for(function() return not exists("SettingPanel") end)
