-- By a PlayStation pad, in Chinese: the tab menu opens and closes, keepsakes of the Workshop's
-- cabinet enter the archives with their toasts, the catalogue opens the book at the medal with its
-- eye, and every tab and every kind of entry is read: a role's portraits and life story, a photo, a
-- gallery, notes, a puzzle and a treasure.
local story = require("lib.story")

local CABINET = 1029
local MARKED_ENTRY = 99999501
local MEDAL = 51

local function toast(name)
    wait_for(function() return shown("ArchivesTips") and text("ArchivesTips/Plate/Name") == name end, 10)
end

local function book_shows(tab)
    wait_for(function() return active("ArchivesPanel/Frame/Details/" .. tab) end, 5)
    seconds(0.3)
end

local function detail(path)
    return text("ArchivesPanel/Frame/Details/" .. path)
end

system_language("ChineseSimplified")
begin(CABINET)
plug("PS")
story.settle()

-- Before anything is found the book lists its entries as "???" and shows nothing of them.
pad("RightShoulder")
wait_for(function() return shown("ArchivesPanel") end, 5)
seconds(0.6)
assert(text("ArchivesPanel/Frame/Names/Count") == "0/2")
assert(text("ArchivesPanel/Frame/Names/Window/Content/Name(Clone)/Label") == "???")
assert(not active("ArchivesPanel/Frame/Details/Role"), "a locked entry has no details")
screenshot("book_locked")
pad("East")
wait_for(function() return not exists("ArchivesPanel") end, 5)
story.settle()

-- The catalogue has nothing to point at yet.
story.pad_operate("Catalogue")
story.caption("NoCatalogue")
story.settle()

-- The portraits: an entry, two portraits and two paragraphs of Velmor's life, each with a toast.
story.pad_operate("Portraits")
story.caption("Portraits")
toast("维尔莫")
assert(text("ArchivesTips/Plate/Title") == "已收入档案")
assert(input_enabled(), "a toast never holds up the player")
seconds(0.6)
screenshot("toast_entry")
toast("灯塔速写")
story.settle()
story.pad_operate("Negative")
story.caption("Shelf")
toast("黄昏的码头")
toast("守塔人的日志")
story.settle()

-- The cabinet gives up a medal, and records its lock as a puzzle.
story.pad_operate("Key")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.5)
pad("South")
story.settle()

-- The tab menu by pad: Select opens it, the stick reaches its buttons, and a circle closes it.
pad("Select")
wait_for(function() return shown("TabPanel") end, 5)
seconds(0.6)
assert(text("TabPanel/Frame/About/Title") == "黄铜钥匙")
stick(0, -1)
frames(3)
stick(0, 0)
frames(4)
assert(focused():sub(-8) == "/Options", focused())
screenshot("tab_menu")
pad("East")
wait_for(function() return not shown("TabPanel") end, 5)
story.settle()
story.pad_operate("Cabinet")
wait_for(function() return shown("ItemTabPanel") end, 10)
seconds(0.5)
pad("South")
story.caption("Opened")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.5)
pad("South")
toast("守塔人的奖章")
toast("柜子的锁")
story.settle()

-- The catalogue now opens the book on the treasures, with an eye on the medal.
story.pad_operate("Catalogue")
story.caption("Catalogue")
wait_for(function() return shown("ArchivesPanel") end, 10)
assert(state(MARKED_ENTRY) == MEDAL)
book_shows("Treasure")
assert(detail("Treasure/Text/Window/Lines/Title") == "守塔人的奖章")
assert(active("ArchivesPanel/Frame/Tabs/Treasures/Eye"))
assert(active("ArchivesPanel/Frame/Icons/Window/Content/Treasure(Clone)/Eye"))
assert(not active("ArchivesPanel/Frame/Tabs/People/Eye"))
assert(text("ArchivesPanel/Frame/Icons/Count") == "1/1")
screenshot("book_treasure")

-- The next tab after the last is the first: Velmor's card.
pad("RightShoulder")
book_shows("Role")
assert(detail("Role/Text/Window/Lines/Title") == "维尔莫，点灯人的学徒")
assert(detail("Role/Page/Num") == "1/2")
assert(detail("Role/Text/Window/Lines/Count") == "生平 2/4")
assert(active("ArchivesPanel/Frame/Details/Role/Page"))
screenshot("book_role")
pad("LeftTrigger")
frames(4)
assert(detail("Role/Page/Num") == "2/2")
pad("LeftTrigger")
frames(4)
assert(detail("Role/Page/Num") == "2/2", "no wrapping round")
stick(0, -1, "Right")
seconds(0.5)
stick(0, 0, "Right")
screenshot("book_role_scrolled")
stick(0, -1)
frames(3)
stick(0, 0)
frames(4)
assert(text("ArchivesPanel/Frame/Names/Count") == "1/2")
assert(not active("ArchivesPanel/Frame/Details/Role"), "Brask's entry is still locked")

-- Pictures: the photo entry, not developed yet, and the gallery with its pages.
pad("RightShoulder")
book_shows("Photo")
assert(detail("Photo/Text/Window/Lines/Title") == "黄昏的码头")
assert(not active("ArchivesPanel/Frame/Details/Photo/Photo"))
screenshot("book_photo")
stick(1, 0)
frames(3)
stick(0, 0)
book_shows("Image")
assert(detail("Image/Page/Num") == "1/3")
assert(detail("Image/Text/Window/Lines/Desc") == "灯塔的光束。")
pad("LeftTrigger")
frames(4)
assert(detail("Image/Page/Num") == "2/3")
screenshot("book_gallery")

-- Notes, the puzzle and, past them, the treasures again.
pad("RightShoulder")
book_shows("Note")
assert(detail("Note/Text/Window/Lines/Title") == "守塔人的日志")
assert(active("ArchivesPanel/Frame/Details/Note/Picture"))
screenshot("book_note")
pad("RightShoulder")
book_shows("Game")
assert(detail("Game/Text/Window/Lines/Title") == "谜题：柜子的锁")
assert(not active("ArchivesPanel/Frame/Details/Game/Try"), "the lock has no puzzle panel to open")
screenshot("book_puzzle")
pad("RightShoulder")
book_shows("Treasure")
pad("East")
wait_for(function() return not exists("ArchivesPanel") end, 5)
story.settle()

