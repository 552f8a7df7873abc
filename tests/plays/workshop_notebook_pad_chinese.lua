-- The lamp-keeper's notebook in Chinese, by a PlayStation pad: opened from the level, its
-- guide read, its close refused while its quest is open, its pages turned by the shoulders, its
-- reading text opened and shut, and its wick button pressed, which lights the lamp above the desk.
local notebook = require("lib.notebook")
local story = require("lib.story")
local talk = require("lib.talk")

local BOOK, PAGES = notebook.BOOK, notebook.PAGES
local ready, page = notebook.ready, notebook.page

local function through_talk(words)
    talk.wait_line(words)
    seconds(4)
    pad("South")
    wait_for(function() return not shown(talk.PANEL) end, 10)
end

system_language("ChineseSimplified")
begin(1030)
story.settle()
story.walk_to("Notebook")
plug("PS")
seconds(0.6)
pad("South")
wait_for(function() return shown(BOOK) end, 10)
through_talk("守塔人")
ready()
assert(text(PAGES .. "/Lamp/Heading") == "灯")
screenshot("first_page")

seconds(1)
pad("East")
through_talk("先别合上")
ready()
assert(shown(BOOK), "its quest is open")

pad("RightShoulder")
seconds(0.4)
assert(page() == "Tides", "the right shoulder turns forward")
pad("North")
wait_for(function() return shown("CheckPanel") and input_enabled() end, 10)
seconds(0.5)
assert(text("CheckPanel/Frame/Title") == "看潮")
screenshot("reading")
pad("East")
wait_for(function() return not shown("CheckPanel") and input_enabled() end, 10)
pad("LeftShoulder")
seconds(0.4)
assert(page() == "Lamp")

pad("East")
through_talk("先别合上")
ready()

-- The wick button has the pad's focus on the first page; the confirm button trims the wick, and a
-- talk over the notebook says that the lamp above the desk is lit.
pad("South")
talk.wait_line("灯芯剪过")
assert(state(1052401) == 1)
assert(not active(PAGES .. "/Lamp/Wick"), "its button is gone")
assert(active("Furniture/CeilingLamp/Glow"))
seconds(4)
screenshot("wick_trimmed")
pad("South")
wait_for(function() return not shown(talk.PANEL) end, 10)
ready()
