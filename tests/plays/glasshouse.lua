-- The keeper's glasshouse by keyboard and mouse, in English at 1280 x 720: Edric's talk and the
-- quest, the sack picked up, the bag opened with Tab, the cress seed and the can put on the bar by
-- the cells' menus, the item in hand chosen by the number keys and the wheel, the cress sown, the
-- can filled at the standpipe, the bed watered and the cress cut; the bag sorted and the pot shard
-- set down on the floor and picked up again. The pause menu saves and leaves; after a restart,
-- Continue, at 1920 x 1080, comes back to the glasshouse as it was left, and there, with every
-- bed dry again, the tending is carried to its end; a restart and Continue keep it done.
local glasshouse = require("lib.glasshouse")

system_language("English")
window(1280, 720)
begin(glasshouse.LEVEL)
glasshouse.size = "_1280"
glasshouse.arrive()
assert(saves()[#saves()].save_point == glasshouse.SAVE_POINT)
local open = quests()
assert(#open == 1 and open[1].id == glasshouse.QUEST)
screenshot("arrival" .. glasshouse.size)
glasshouse.pick_up_sack()
glasshouse.stock_the_bar("English")
glasshouse.sow_water_and_cut()
glasshouse.sort_and_set_down("English")

glasshouse.leave_and_continue({1920, 1080})
glasshouse.tend_to_the_end(glasshouse.KEYS, "English")
-- The tending's save: Continue comes back to the glasshouse with it done, and nothing is said again.
glasshouse.continue_into(glasshouse.LEVEL)
assert(state(glasshouse.TENDED) == 1 and #quests() == 0, "the tending stays done")
assert(not shown("DialogueSkins/DialoguePanel"), "and nothing is said again")
screenshot("tended_continued" .. glasshouse.size)
