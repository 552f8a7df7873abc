-- The load list shows the newest saves first, each with its place, picture and time, and loads
-- the one whose picture is clicked.
local story = require("lib.story")

local function slot(n, part)
    return "DataSelectPanel/Frame/Slots/" .. (n <= 3 and "Top" or "Bottom") .. "/Slot" .. n .. "/" .. part
end

local function open_load_list()
    click("StartPanel/Load")
    wait_for(function() return shown("DataSelectPanel") and input_enabled() end)
    seconds(0.3)
end

system_language("English")
story.new_game()
story.take_matches()
story.fetch_brask()
story.free_winch()
story.switch_to(story.BRASK)
story.use("Lever")
assert(#saves() == 2 and saves()[1].save_point == 1011 and saves()[2].save_point == 1012)

restart()
story.start_menu()
open_load_list()
assert(text(slot(1, "Name")) == "The Golden Herring" and text(slot(2, "Name")) == "Merrowick Quay",
       text(slot(1, "Name")))
assert(active(slot(1, "Photo")) and active(slot(2, "Photo")))
assert(text(slot(1, "Time")):match("^%d%d%d%d/%d%d/%d%d %d%d:%d%d:%d%d$"), text(slot(1, "Time")))
for n = 3, 6 do
    assert(not active(slot(n, "Photo")) and text(slot(n, "Name")) == "")
end
screenshot("load_list")

-- The close key lets it go, and it is made afresh the next time.
key("Escape")
wait_for(function() return not exists("DataSelectPanel") and input_enabled() end)
open_load_list()
click(slot(2, "Photo"))
story.settle()
assert(level() == story.QUAY and focus_role() == story.VELMOR)
assert(items(story.MATCHES) == 0, "the older save is from before the matches")
screenshot("loaded_quay")
