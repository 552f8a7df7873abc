-- The developer panel in the Workshop's gallery: the way there, and the panel's parts.
local start = require("lib.start")
local story = require("lib.story")

local dev_panel = {
    GALLERY = 1040,
    PANEL = "PEControlPanel",
    RIM = "PEControlPanel/Frame/Switches/Rim",
    LIGHTS = "PEControlPanel/Frame/Switches/Lights",
    MIRRORS = "PEControlPanel/Frame/Switches/Mirrors",
    EFFECT = "PEControlPanel/Frame/Effects/First/Effect1",
    TOOLS = "PEControlPanel/Frame/Tools/",
    ON = "开启中",
    OFF = "已关闭",
    RIMMED = "101:Velmor(Clone)/Model/Body/Hips/Torso/RimLight(Clone)",
}

--- From the start menu to the gallery, by the Workshop's hall, with the frame counter shown.
function dev_panel.to_the_gallery()
    story.begin_in_workshop()
    story.walk_to("GalleryDoor")
    story.go_through("GalleryDoor", dev_panel.GALLERY)
    story.settle()
end

--- The lever of the camera's filters, pulled on to the god rays.
function dev_panel.rays_on()
    for _ = 1, 7 do
        story.operate("Filters/Lever")
        story.settle()
    end
    assert(active("Filters/Rays"), "the seventh filter is the god rays")
end

function dev_panel.state(switch)
    return text(switch .. "/State")
end

--- Clicks a switch and waits for it to have done its work.
function dev_panel.press(button)
    click(button)
    frames(3)
end

--- By the console: Backquote, once F9 has unlocked it.
function dev_panel.show_by_console()
    key("Backquote")
    frames(2)
    assert(shown("ConsolePanel"))
    type_text("ui.show " .. dev_panel.PANEL)
    key("Return")
    frames(2)
    key("Backquote")
    wait_for(function() return shown(dev_panel.PANEL) and not shown("ConsolePanel") end)
    seconds(0.5)
end

dev_panel.unlock_console = start.unlock_console

return dev_panel
