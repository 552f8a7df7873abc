-- The developer panel in the gallery, in English: opened from the frame counter's console button
-- and by the console key, it puts out the rim light, the lamp's 2D light, the mirrors and the god
-- rays and lights them again, by the mouse, the keys and the pad.
local dev = require("lib.dev_panel")
local story = require("lib.story")

local function rimmed() return active(dev.RIMMED) end
local function pool_lit() return active("RimBay/Pool") end

system_language("English")
dev.to_the_gallery()
assert(shown("FPSPanel") and not active("FPSPanel/Console"), "a player has no console button")
dev.rays_on()
-- Right of the lamp, so that the panel at the right of the screen leaves it in view.
story.walk_to(2.85)
seconds(1.5)
assert(rimmed(), "Velmor stands in the lamp's rim light")

-- The frame counter's button, once F9 has been held, opens the console, which shows the panel.
dev.unlock_console()
frames(2)
assert(active("FPSPanel/Console"))
click("FPSPanel/Console")
frames(2)
assert(shown("ConsolePanel"))
type_text("ui.show PEControlPanel")
key("Return")
frames(2)
screenshot("console_shows_the_panel")
key("Backquote")
wait_for(function() return shown(dev.PANEL) and not shown("ConsolePanel") end)
seconds(0.5)
assert(dev.state(dev.RIM) == dev.ON and text(dev.EFFECT .. "/Label") == "GodRay")
assert(active(dev.EFFECT) and not active("PEControlPanel/Frame/Effects/First/Effect2"))
screenshot("panel_all_on")

-- The mouse: each switch off, then each on again.
dev.press(dev.RIM .. "/Button")
seconds(0.5)
assert(dev.state(dev.RIM) == dev.OFF and not active("RimBay/Light") and not rimmed(),
    "the rim light is out")
dev.press(dev.LIGHTS .. "/Button")
assert(dev.state(dev.LIGHTS) == dev.OFF and not pool_lit(), "the lamp's 2D light is out")
dev.press(dev.MIRRORS .. "/Button")
assert(dev.state(dev.MIRRORS) == dev.OFF)
dev.press(dev.EFFECT)
assert(not active(dev.EFFECT .. "/Face/Lamp"), "the god rays' toggle is off")
seconds(0.5)
screenshot("panel_all_off")

dev.press(dev.RIM .. "/Button")
dev.press(dev.LIGHTS .. "/Button")
dev.press(dev.MIRRORS .. "/Button")
dev.press(dev.EFFECT)
seconds(1)
assert(rimmed() and pool_lit() and active("RimBay/Light"), "the lamp is lit again")
assert(dev.state(dev.RIM) == dev.ON and dev.state(dev.LIGHTS) == dev.ON)
assert(active(dev.EFFECT .. "/Face/Lamp"))
screenshot("panel_all_on_again")

-- The keys: the click left the focus on the god rays' toggle; Up moves to the 2D lights above
-- it, Return presses.
key("Up")
frames(2)
key("Return")
frames(3)
assert(dev.state(dev.LIGHTS) == dev.OFF, "the keys put out the 2D lights")
key("Return")
frames(3)
assert(dev.state(dev.LIGHTS) == dev.ON and pool_lit())

-- The pad: down to the toggle again, and the south button flips it.
pad("Down")
frames(2)
pad("South")
frames(3)
assert(not active(dev.EFFECT .. "/Face/Lamp"), "the pad turns the god rays off")
screenshot("pad_rays_off")
pad("South")
frames(3)
assert(active(dev.EFFECT .. "/Face/Lamp"))

-- Stray keys and buttons leave the focus where it was; Tab, a pad's right shoulder, moves it on in
-- reading order, past the toggles that the level does not use.
local at = focused()
assert(at == dev.EFFECT:gsub("Frame/Effects/First/", ""), "the focus is on " .. at)
for _, stray in ipairs({"C", "B", "Q", "F", "H", "V", "Space", "LeftShift"}) do
    key(stray)
    frames(2)
    assert(focused() == at, stray .. " took the focus from " .. at .. " to '" .. focused() .. "'")
end
for _, stray in ipairs({"LeftShoulder", "North", "West", "Select", "LeftStickPress"}) do
    pad(stray)
    frames(2)
    assert(focused() == at, "the pad's " .. stray .. " took the focus to '" .. focused() .. "'")
end
key("Tab")
frames(2)
assert(focused() == "PEControlPanel/Console", "Tab took the focus to '" .. focused() .. "'")
pad("RightShoulder")
frames(2)
assert(focused() == "PEControlPanel/Update", "the right shoulder took it to '" .. focused() .. "'")
screenshot("focus_moved_on_by_tab")
for _ = 1, 12 do
    key("Tab")
    frames(1)
    assert(focused() ~= "", "Tab took the focus off the panel")
end

-- Its console button: the console takes the keys while it is up, and the panel has them back after.
dev.press(dev.TOOLS .. "First/Console")
assert(shown("ConsolePanel"))
type_text("show-ui-list")
key("Return")
frames(2)
assert(dev.state(dev.LIGHTS) == dev.ON, "the console's Return pressed a button of the panel")
screenshot("console_over_the_panel")
key("Backquote")
wait_for(function() return not shown("ConsolePanel") end)
assert(shown(dev.PANEL))

-- The keys reach the game no more while it is shown: the role stands still.
local x = story.x()
key_down("D")
seconds(0.5)
key_up("D")
assert(story.near(story.x(), x), "the role walked under the panel")

-- Escape hides it, and the role walks again; the console key brings it back as it was left.
key("Escape")
wait_for(function() return not shown(dev.PANEL) end)
story.walk_to(3.2)
dev.show_by_console()
assert(dev.state(dev.RIM) == dev.ON)

-- The lamp's lever and the panel's switch are one: the lever puts the rim light out, and the panel
-- says so; the panel lights it again, and the lever offers to put it out once more.
key("Escape")
wait_for(function() return not shown(dev.PANEL) end)
story.operate("RimBay/Lever")
story.settle()
assert(not active("RimBay/Light") and not rimmed(), "the lever put out no rim light")
story.walk_to(3.2)
dev.show_by_console()
assert(dev.state(dev.RIM) == dev.OFF, "after the lever the panel says " .. dev.state(dev.RIM))
screenshot("panel_after_the_lever")
dev.press(dev.RIM .. "/Button")
seconds(1.5)
assert(active("RimBay/Light") and dev.state(dev.RIM) == dev.ON)
screenshot("lever_up_with_the_panel")
key("Escape")
wait_for(function() return not shown(dev.PANEL) end)
story.operate("RimBay/Lever")
story.settle()
assert(not active("RimBay/Light"), "the lever should put out what the panel lit")
-- Turned from the panel while the player stands at the lever, its prompt follows.
local function prompt() return text("Use(Clone)/Body/Pop/Card/Title") end
assert(prompt() == "Light the rim again", "the lever offers: " .. prompt())
dev.show_by_console()
dev.press(dev.RIM .. "/Button")
seconds(0.5)
assert(active("RimBay/Light") and prompt() == "Put the rim light out", "the lever offers: " .. prompt())
screenshot("lever_prompt_after_the_panel")
key("Escape")
wait_for(function() return not shown(dev.PANEL) end)
story.operate("RimBay/Lever")
story.settle()
story.operate("RimBay/Lever")
story.settle()
assert(active("RimBay/Light"))
story.walk_to(3.2)
dev.show_by_console()
assert(dev.state(dev.RIM) == dev.ON)

-- The release forces control on; with nothing holding it, the role simply stays in control.
dev.press(dev.TOOLS .. "Second/Release")
assert(input_enabled() and player_enabled())
dev.press(dev.TOOLS .. "First/Close")
wait_for(function() return not shown(dev.PANEL) end)
story.settle()
