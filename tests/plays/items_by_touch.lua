-- phone: in Chinese, the HUD's satchel opens the tab menu, whose items, buttons and background take
-- taps; a tap picks the key in the cabinet's picker, and the archives book turns its tabs by taps.
local story = require("lib.story")

local CABINET = 1029
local KEY = 2

--- Leans the HUD's stick until the role is at a thing.
local function walk_to(place)
    local goal = story.x(place)
    local x, y = screen_position("GamePanel/Touch/Stick")
    local sign = goal > story.x() and 1 or -1
    touch_down(x, y)
    touch_move(x + 80 * sign, y)
    wait_for(function() return (goal - story.x()) * sign <= 0.02 end, 30)
    touch_up()
    frames(3)
end

local function use(place)
    walk_to(place)
    seconds(0.6)
    touch("GamePanel/Touch/Use")
    frames(2)
end

local function tap_away_card()
    wait_for(function() return shown("ItemTipsPanel") end, 10)
    seconds(0.6)
    touch("ItemTipsPanel/Frame/Footer/Close")
    wait_for(function() return not shown("ItemTipsPanel") end, 5)
end

system_language("ChineseSimplified")
begin(CABINET)
story.settle()
use("Key")
tap_away_card()
story.settle()
use("Portraits")
story.caption("Portraits")
story.settle()

-- The satchel on the HUD opens the tab menu; a tap on a slot describes its item.
assert(active("GamePanel/Touch/Option"))
screenshot("hud")
touch("GamePanel/Touch/Option")
wait_for(function() return shown("TabPanel") end, 5)
seconds(0.6)
-- A tap focuses and then chooses; items are not used from this menu.
expect_error("无法使用道具!")
touch("TabPanel/Slot(Clone)")
frames(4)
assert(text("TabPanel/Frame/About/Title") == "黄铜钥匙")
screenshot("tab_menu")

-- Its archives button opens the book, whose tabs and entries take taps too.
touch("TabPanel/Frame/Buttons/Archives")
wait_for(function() return shown("ArchivesPanel") end, 5)
seconds(0.6)
touch("ArchivesPanel/Frame/Tabs/Pictures")
wait_for(function() return active("ArchivesPanel/Frame/Icons") end, 5)
frames(4)
assert(text("ArchivesPanel/Frame/Icons/Count") == "1/2")
touch("ArchivesPanel/Frame/Tabs/People")
wait_for(function() return active("ArchivesPanel/Frame/Names") end, 5)
touch("ArchivesPanel/Frame/Names/Window/Content/Name(Clone)")
wait_for(function() return active("ArchivesPanel/Frame/Details/Role") end, 5)
seconds(0.3)
touch("ArchivesPanel/Frame/Details/Role/Page/Next")
frames(4)
assert(text("ArchivesPanel/Frame/Details/Role/Page/Num") == "2/2")
screenshot("book")
touch("ArchivesPanel/Frame/Footer/Close")
wait_for(function() return not exists("ArchivesPanel") end, 5)
seconds(0.3)

-- A tap beside the menu closes it.
touch(60, 540)
wait_for(function() return not shown("TabPanel") end, 5)
story.settle()

-- The cabinet's picker takes the key by a tap.
use("Cabinet")
wait_for(function() return shown("ItemTabPanel") end, 10)
seconds(0.6)
screenshot("picker")
touch("ItemTabPanel/Slot(Clone)")
wait_for(function() return not shown("ItemTabPanel") end, 5)
assert(items(KEY) == 0)
story.caption("Opened")
tap_away_card()
story.settle()
