-- The developer panel in the gallery, in Chinese: its own words, and every switch off and on.
local dev = require("lib.dev_panel")
local story = require("lib.story")

system_language("ChineseSimplified")
dev.to_the_gallery()
dev.rays_on()
story.walk_to(2.85)
seconds(1.5)
dev.unlock_console()
dev.show_by_console()
assert(text("PEControlPanel/Frame/Title") == "开发者面板")
screenshot("panel_all_on")

for _, button in ipairs({dev.RIM .. "/Button", dev.LIGHTS .. "/Button", dev.MIRRORS .. "/Button",
    dev.EFFECT}) do
    dev.press(button)
end
seconds(0.5)
assert(not active("RimBay/Light") and not active("RimBay/Pool") and not active(dev.RIMMED))
assert(dev.state(dev.MIRRORS) == dev.OFF)
screenshot("panel_all_off")

for _, button in ipairs({dev.RIM .. "/Button", dev.LIGHTS .. "/Button", dev.MIRRORS .. "/Button",
    dev.EFFECT}) do
    dev.press(button)
end
seconds(1)
assert(active("RimBay/Light") and active("RimBay/Pool") and active(dev.RIMMED))
screenshot("panel_all_on_again")
key("Escape")
wait_for(function() return not shown(dev.PANEL) end)
