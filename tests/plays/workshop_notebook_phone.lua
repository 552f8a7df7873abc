-- phone: the lamp-keeper's notebook by touch, in English: opened by the HUD's hand, its guide
-- tapped through, its pages turned and its reading text opened by taps, its hotspot and its wick
-- button tapped.
local notebook = require("lib.notebook")
local story = require("lib.story")
local talk = require("lib.talk")

local BOOK, PAGES = notebook.BOOK, notebook.PAGES
local ready, page = notebook.ready, notebook.page

system_language("English")
begin(1030)
story.settle()
story.walk_to("Notebook")
seconds(1)
touch("GamePanel/Touch/Use")
wait_for(function() return shown(BOOK) end, 10)
talk.read("mark on every page")
touch(talk.PANEL .. "/Stage/Box")
ready()
screenshot("first_page")

touch(PAGES .. "/Lamp/Lantern")
seconds(1.3)
assert(active(PAGES .. "/Lamp/Found"), "a tap works the hotspot")
touch(PAGES .. "/Lamp/Wick")
talk.read("wick trimmed")
assert(active("Furniture/CeilingLamp/Glow"), "a tap on the wick lights the lamp above the desk")
screenshot("wick_trimmed")
touch(talk.PANEL .. "/Stage/Box")
ready()
touch(BOOK .. "/NextButton(Clone)")
seconds(0.4)
assert(page() == "Tides")
touch(BOOK .. "/RButton(Clone)")
wait_for(function() return shown("CheckPanel") and input_enabled() end, 10)
seconds(0.5)
screenshot("reading")
