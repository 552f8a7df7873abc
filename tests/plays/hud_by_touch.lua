-- phone: the HUD's Archives and History, each opened by a tap and closed by another, are not left
-- lit: a finger never moves off them, as the pointer does.
local story = require("lib.story")

local HUD = "GamePanel/Quests/Buttons/"
local CASES = {
    {button = "Archives", panel = "ArchivesPanel", close = "ArchivesPanel/Frame/Footer/Close"},
    {button = "History", panel = "DialogueRecordPanel", close = "DialogueRecordPanel/Close"},
}

begin(story.QUAY)
system_language("English")
story.settle()
for _, case in ipairs(CASES) do
    touch(HUD .. case.button)
    wait_for(function() return shown(case.panel) and input_enabled() end)
    seconds(0.5)
    touch(case.close)
    wait_for(function() return not shown(case.panel) and input_enabled() end)
    story.settle()
    assert(focused() == "", case.button .. " is left lit: the focus is on " .. focused())
    screenshot(case.button:lower())
end
