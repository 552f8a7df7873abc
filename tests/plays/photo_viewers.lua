-- The photo viewers, from the developers' console (the photo puzzle opens them in play): the strip
-- of negatives with a slot for every photo, and the card of each quality of a development.
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local CABINET = 1029

system_language("English")
begin(CABINET)
story.settle()
story.walk_to("Negative")
seconds(0.6)
key("E")
story.caption("Shelf")
story.settle()
start.unlock_console()

-- One negative is held; the second photo of the table keeps its slot empty.
start.command("ui.show BegativePanel")
wait_for(function() return shown("BegativePanel") end, 5)
seconds(0.6)
assert(exists("BegativePanel/Strip/Window/Negatives/Empty"), "a photo not held keeps its slot")
assert(active("BegativePanel/Strip/Window/Negatives/Negative(Clone)/Task"), "a quest wants it")
assert(active("BegativePanel/Strip/Window/Negatives/Negative(Clone)/New"))
assert(text("BegativePanel/Strip/Info") == "Negative: The Quay at Dusk")
screenshot("strip")
-- The photo puzzle beneath it holds the keys; here the pointer picks.
click("BegativePanel/Strip/Window/Negatives/Negative(Clone)")
wait_for(function() return not exists("BegativePanel") end, 5)

-- The best development: the card offers no second try, and the first view opens with a word from
-- Velmor, while the card fades behind it.
start.command("photo.view 1 3")
wait_for(function() return shown("ViewPhotoPanel") end, 5)
talk.read("the night the light went out")
assert(alpha("ViewPhotoPanel/Frame") < 0.1, "the card steps back for the talk")
screenshot("first_view")
key("E")
wait_for(function() return not shown(talk.PANEL) end, 10)
seconds(1)
assert(alpha("ViewPhotoPanel/Frame") > 0.9)
assert(not active("ViewPhotoPanel/Frame/Footer/Remake"))
assert(sprite("ViewPhotoPanel/Frame/Grid/Photo"):find("QuayTrue"), sprite("ViewPhotoPanel/Frame/Grid/Photo"))
screenshot("card_middle")
key("E")
wait_for(function() return not exists("ViewPhotoPanel") end, 5)
assert(logged("洗完"))
story.settle()

-- A faint one may be developed again; this second view runs nothing.
start.command("photo.view 1 2")
wait_for(function() return shown("ViewPhotoPanel") end, 5)
assert(player_enabled())
seconds(0.8)
assert(active("ViewPhotoPanel/Frame/Footer/Remake"))
assert(sprite("ViewPhotoPanel/Frame/Grid/Photo"):find("QuayFaint"))
screenshot("card_low")
key("R")
wait_for(function() return not exists("ViewPhotoPanel") end, 5)
assert(logged("重洗"))

-- A level with no card shows none.
expect_error("无效参数 level:1")
start.command("photo.view 1 1")
frames(10)
assert(not exists("ViewPhotoPanel"))

-- The negative has now been seen: the strip names the photo and no longer marks it as wanted.
start.command("ui.show BegativePanel")
wait_for(function() return shown("BegativePanel") end, 5)
seconds(0.6)
assert(text("BegativePanel/Strip/Info") == "The Quay at Dusk")
assert(not active("BegativePanel/Strip/Window/Negatives/Negative(Clone)/Task"))
screenshot("strip_seen")
