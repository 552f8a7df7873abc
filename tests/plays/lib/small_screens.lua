-- Brings up each small screen, works it, and takes its picture.
local start = require("lib.start")

local function show(panel, wait)
    start.command("ui.show " .. panel)
    seconds(wait or 0.5)
    assert(shown(panel), panel)
    screenshot((panel:gsub("/", "_")))
end

local function gone(panel)
    wait_for(function() return not active(panel) and input_enabled() end)
end

return function()
    wait_for(function() return shown("FCM/FCM_YS") end)
    seconds(0.5)
    screenshot("consent")
    key("Return")
    frames(3)
    start.unlock_console()

    show("NoviceGuide")
    assert(active("NoviceGuide/Walking") and not active("NoviceGuide/Previous"))
    key("Right")
    key("Right")
    assert(active("NoviceGuide/Using") and not active("NoviceGuide/Next"))
    screenshot("NoviceGuide_2")
    click("NoviceGuide/Previous")
    key("Escape")
    assert(active("NoviceGuide/Walking"), "only its own button closes it")
    key("E")
    gone("NoviceGuide")

    -- From the options, the guide has a page more: the keys that the way teaches as they come.
    -- Next keeps its place, so that clicks on one spot turn on and on, never back.
    show("NoviceGuideSetting")
    local next_x, next_y = screen_position("NoviceGuideSetting/Next")
    for _, page in ipairs({"Using", "Along"}) do
        click(next_x, next_y)
        seconds(0.3)
        assert(active("NoviceGuideSetting/" .. page), page)
    end
    assert(not active("NoviceGuideSetting/Next"))
    local previous = screen_rect("NoviceGuideSetting/Previous")
    assert(previous.right < next_x, "Previous where Next was")
    assert(sprite("NoviceGuideSetting/Along/Lantern/Slot/Glyph") == "F", "the lantern's key is missing")
    screenshot("NoviceGuideSetting_3")
    key("Escape")
    gone("NoviceGuideSetting")

    show("SelectRolePanel")
    click("SelectRolePanel/Brask")
    gone("SelectRolePanel")

    -- The start menu lies above the store's notice and keeps the keys, so close it by hand.
    show("FCM_02")
    click("FCM_02/Frame/Answers/Close")
    gone("FCM_02")

    show("SavePanel", 0.8)
    gone("SavePanel")

    show("FCM/FCM_4")
    click("FCM/FCM_4/Switch")
    assert(shown("FCM/FCM_4"), "there is no store to switch accounts in")
    click("FCM/FCM_4/Quit")
    assert(has_quit())
end
