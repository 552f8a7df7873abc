-- While a pop-up or a card is up, nothing below it takes a key, the focus or a click: not the
-- HUD's buttons under a talk, nor under the keeper's sketches. The sketches show their close key,
-- with the pad's glyph too, and close by Escape and by the pad's back button.
local story = require("lib.story")
local talk = require("lib.talk")

local ARCHIVES = "GamePanel/Buttons/Archives"

local function closed(panel)
    wait_for(function() return not exists(panel) and input_enabled() end)
end

local function takes_keys(name)
    for _, panel in ipairs(panels(true)) do
        if panel == name then return true end
    end
    return false
end

system_language("English")
begin(story.QUAY)
story.settle()

-- The HUD's buttons fade under a talk, and a click where they were opens nothing.
talk.speak_to(2.75)
click(screen_position(ARCHIVES))
seconds(1)
assert(not shown("ArchivesPanel"), "a click reached the HUD under the talk")
assert(talk.open())
while shown(talk.PANEL) do
    key("E")
    seconds(0.6)
end
talk.over()

story.go_through("ToBreakwater", story.BREAKWATER)

-- The sketches hold the keys: neither the direction keys nor the confirm key reach the HUD.
story.operate("Sketchbook")
wait_for(function() return active("SketchTitle/Card/Start") and input_enabled() end)
assert(active("SketchBack") and sprite("SketchBack/Glyph") == "Escape", sprite("SketchBack/Glyph"))
assert(text("SketchBack/Label") == "Close")
screenshot("sketches_title")
assert(not takes_keys("GamePanel"), "the HUD takes keys under the sketches")
for _, direction in ipairs({"Up", "Left", "W", "D", "Down"}) do
    key(direction)
    frames(3)
    assert(focused() == "", direction .. " moved the focus to " .. focused())
end
key("E")
wait_for(function() return not active("SketchTitle/Card/Start") and input_enabled() end, 5)
assert(not shown("ArchivesPanel"), "the press that opens the sketches opened the archives too")
assert(active("SketchBack"))
screenshot("sketches_reading")

-- Escape closes them halfway through, and opens no pause menu on its way.
key("Escape")
closed("SketchTitle")
assert(not shown("ExitPanel") and not shown("ArchivesPanel"))
story.settle()
assert(takes_keys("GamePanel") == false or focused() == "", focused())
assert(focused() == "", "a HUD button stayed lit: " .. focused())

-- By a pad the hint shows its back button, which closes them too.
plug("PS")
story.pad_operate("Sketchbook")
wait_for(function() return active("SketchTitle/Card/Start") and input_enabled() end)
assert(sprite("SketchBack/Glyph") == "PsEast", sprite("SketchBack/Glyph"))
screenshot("sketches_pad")
pad("East")
closed("SketchTitle")
assert(not shown("ExitPanel"))
