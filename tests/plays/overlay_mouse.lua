-- By the mouse, in English: walking by the held button to the notice, the sketches and the
-- lookout, using each by its prompt, and working the reader, the comic and the narration by their
-- buttons.
local story = require("lib.story")

local function closed(panel)
    wait_for(function() return not exists(panel) and input_enabled() end)
end

--- Walks there by holding the button over it, and uses it by a click on its prompt. (A click on the
--- thing would walk up to it and use it at once; a held button only walks.)
local function use(place, prompt)
    local function near() return math.abs(story.x() - story.x(place)) < 0.25 end
    -- A caption on the way takes the controls for a while; then hold again.
    for _ = 1, 3 do
        local x, y = screen_position(place)
        mouse_move(x, y + 40)
        mouse_down()
        seconds(0.4)
        wait_for(function() return near() or not (input_enabled() and player_enabled()) end, 15)
        mouse_up()
        if near() then break end
        story.settle()
    end
    assert(near(), place)
    seconds(1)
    click(prompt .. "(Clone)/Body/Pop/Card")
    frames(2)
end

system_language("English")
begin(story.BREAKWATER)
story.settle()

use("HarbourNotice", "Look")
wait_for(function() return shown("CheckPanel") and input_enabled() end)
wheel(-3)
seconds(0.5)
screenshot("notice")
click("CheckPanel/Frame/Footer/Back")
closed("CheckPanel")

use("Sketchbook", "Look")
wait_for(function() return active("SketchTitle/Card/Start") and input_enabled() end)
click("SketchTitle/Card/Start")
wait_for(function() return not active("SketchTitle/Card/Start") and input_enabled() end, 5)
for _ = 1, 2 do
    click(960, 900)
    seconds(1)
    wait_for(input_enabled)
end
wait_for(function() return active("SketchClose") and input_enabled() end, 5)
screenshot("comic_end")
click("SketchClose")
wait_for(function() return shown("DialogueUnlockPanel") end, 5)
closed("SketchTitle")
story.settle()

use("Lookout", "Look")
wait_for(function() return active("SubtitlePanel/Next") end, 12)
screenshot("subtitle")
click("SubtitlePanel/Next")
closed("SubtitlePanel")

-- The history opens by its key and closes by its button.
key("H")
wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end)
click("DialogueRecordPanel/Frame/Footer/Close")
closed("DialogueRecordPanel")
story.settle()
assert(input_enabled())
