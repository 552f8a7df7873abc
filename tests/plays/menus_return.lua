-- In English, then in Chinese: the consent notice and the start menu take the keys again after the
-- pointer leaves their buttons or the options close, the options' lists open on the value in use,
-- and the privacy policy says where it is when there is no browser to show it.
local menus = require("lib.menus")
local story = require("lib.story")

local NOTICE = "FCM/FCM_YS"
local ROW = "SettingPanel/Frame/Rows/"

local function settle()
    frames(3)
    wait_for(input_enabled)
end

local function go_to(row)
    menus.steer_to("SettingPanel/" .. row, "Down")
end

--- Opens the list of the focused row, and gives the text of the entry that has the focus.
local function open_list(list)
    key("Return")
    settle()
    assert(active("SettingPanel/" .. list), list)
    return text(focused())
end

local function pick(wanted)
    for _ = 1, 8 do
        if text(focused()) == wanted then break end
        key("Down")
        frames(2)
    end
    assert(text(focused()) == wanted, text(focused()))
    key("Return")
    settle()
end

browser(false)
system_language("English")
allow_warning("cannot open https://sidelight.example/privacy in a browser")

-- The first start's notice. The pointer passes over a button and off it: the focus goes back to
-- the button that the keys had, not to nothing.
local ANSWERS = NOTICE .. "/"
wait_for(function() return shown(NOTICE) and input_enabled() end, 20)
seconds(0.5)
assert(focused() == ANSWERS .. "Agree", focused())
mouse_move(ANSWERS .. "Quit")
frames(3)
assert(focused() == ANSWERS .. "Quit", focused())
mouse_move(1700, 950)
frames(3)
assert(focused() == ANSWERS .. "Agree", "the pointer took the focus away: " .. focused())
screenshot("notice_pointer_left")

-- Its policy button says why nothing opens, and where to look.
assert(not active(NOTICE .. "/Frame/NoBrowser"))
click(ANSWERS .. "Policy")
frames(3)
assert(active(NOTICE .. "/Frame/NoBrowser"), "the notice says nothing of the missing browser")
assert(text(NOTICE .. "/Frame/NoBrowser"):find("https://sidelight.example/privacy", 1, true))
assert(text(NOTICE .. "/Frame/NoBrowser"):match("^No web browser here can open it"))
screenshot("notice_no_browser")

-- Clicked, and left by the pointer, the button keeps the focus; the keys go on from there.
mouse_move(1700, 950)
frames(3)
assert(focused() == ANSWERS .. "Policy", focused())
key("Left")
frames(2)
assert(focused() == ANSWERS .. "Agree", focused())
key("Return")
wait_for(function() return shown("StartPanel") and input_enabled() end)
seconds(2)
if active("StartPanel/AnyKey") then
    key("Space")
end
wait_for(function() return focused() ~= "" and input_enabled() end)
seconds(1.5)

-- The options opened by the mouse, which then leaves the menu: closed by Escape, they give the
-- focus back to their button, and Return opens them again.
click("StartPanel/Options")
menus.wait_shown("SettingPanel")
mouse_move(1700, 950)
frames(3)
key("Escape")
menus.wait_gone("SettingPanel")
assert(focused() == "StartPanel/Options", "the menu has no focus: " .. focused())
screenshot("menu_after_options")
key("Return")
menus.wait_shown("SettingPanel")

-- In a window the resolution list opens on the resolution in use, not on the first.
go_to("Display")
key("Right")
settle()
go_to("Resolution")
local first = open_list("ResolutionList")
pick("1280x720")
assert(first ~= "1280x720")
assert(open_list("ResolutionList") == "1280x720", "the list opened on " .. text(focused()))
screenshot("resolution_list")
key("Escape")
settle()
go_to("FrameRate")
assert(open_list("FrameList") == "30 a second", text(focused()))
key("Escape")
settle()
go_to("Language")
assert(open_list("LanguageList") == "English", text(focused()))
key("Escape")
settle()

-- The privacy policy without a browser, in English and then in Chinese.
click("SettingPanel/Privacy")
frames(3)
local line = "SettingPanel/Frame/NoBrowser"
assert(active(line), "the options say nothing of the missing browser")
assert(text(line):match("^No web browser here can open it"), text(line))
assert(text(line):find("https://sidelight.example/privacy", 1, true))
screenshot("options_no_browser")
go_to("Language")
open_list("LanguageList")
pick("简体中文")
assert(active(line) and text(line):match("^这里没有能打开网页的浏览器"), text(line))
assert(text(line):find("https://sidelight.example/privacy", 1, true))
screenshot("options_no_browser_chinese")
key("Escape")
menus.wait_gone("SettingPanel")
