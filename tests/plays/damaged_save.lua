-- A newest save that names a place the game does not have: Continue says so, offers the save before
-- it, and play goes on from there. Then the disk fills up: the game says that it could not save,
-- and the load list offers only what is on the disk.
local menus = require("lib.menus")
local story = require("lib.story")

local QUESTION = "ConfirmPanel/Frame/Question"

system_language("English")
story.new_game()
story.take_matches()
story.fetch_brask()
assert(#saves() == 2 and saves()[1].save_point == 1011 and saves()[2].save_point == 1012)

restart()
damage_save("level")
expect_error("加载场景失败:987654")
expect_error("存档无法载入:[1012]")
story.start_menu()
assert(focused() == "StartPanel/Continue", focused())
key("Return")
wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 20)
seconds(0.6)
screenshot("told")
assert(text(QUESTION) == "This save could not be loaded.\nIt names a place the game does not have."
       .. "\nGo on from the save before it,\nat Merrowick Quay?", text(QUESTION))
assert(shown("StartPanel") and level() == 0 and #saves() == 2)
assert(focused() == "ConfirmPanel/No", "the box opens on the harmless answer")

-- A no leaves the player at the start menu, from which Continue asks again.
key("Escape")
wait_for(function() return not shown("ConfirmPanel") and input_enabled() end)
seconds(1)
screenshot("start_menu")
assert(shown("StartPanel") and level() == 0 and not active("StartPanel/AnyKey"))
menus.steer_to("StartPanel/Continue", "Up")
key("Return")
wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 20)
seconds(0.6)
key("Left")
assert(focused() == "ConfirmPanel/Yes")
key("Return")
wait_for(function() return shown("LoadingTips") end)
story.settle()
screenshot("earlier")
assert(level() == story.QUAY and focus_role() == story.VELMOR)
assert(items(story.MATCHES) == 0, "the earlier save is from before the matches")
assert(#saves() == 2 and not logged("自动存档"), "nothing is saved until play goes on")

-- Play goes on, and Brask's joining saves at the inn again, in the place of the damaged save.
story.take_matches()
story.fetch_brask()
assert(logged("自动存档: [1012]") and #saves() == 2 and saves()[2].save_point == 1012)
screenshot("saved_again")

-- A full disk refuses the winch's save, and says why.
story.free_winch()
disk("full")
expect_error("存档写入错误!")
story.switch_to(story.BRASK)
story.use("Lever")
assert(state(story.WINCH_WORKED) == 1)
wait_for(function() return shown("SaveFailedTips") end, 10)
seconds(0.6)
screenshot("not_saved")
assert(text("SaveFailedTips/Title") == "The game could not be saved")
assert(text("SaveFailedTips/Reason") == "The disk is full.")
assert(not shown("SavePanel"))

-- The load list has only the inn's save from before the winch, which is what the disk holds.
key("Tab")
wait_for(function() return shown("TabPanel") end, 5)
seconds(0.6)
click("TabPanel/Frame/Buttons/Load")
menus.wait_shown("DataSelectPanel")
screenshot("load_list")
local slot = "DataSelectPanel/Frame/Slots/Top/Slot"
assert(text(slot .. "1/Name") == "The Golden Herring" and text(slot .. "2/Name") == "Merrowick Quay")
assert(text(slot .. "3/Name") == "")
click(slot .. "1/Photo")
story.settle()
assert(level() == story.INN and state(story.BRASK_JOINED) == 1 and state(story.WINCH_WORKED) == 0)

disk("works")
restart()
story.start_menu()
key("Return")
story.settle()
assert(level() == story.INN and state(story.WINCH_WORKED) == 0 and items(story.MATCHES) == 1)
