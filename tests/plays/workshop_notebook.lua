-- The Workshop's puzzle room: the lamp-keeper's notebook, opened from the level and worked by the
-- mouse and the keys. Its pages turn by buttons and keys, a page's reading text opens, its marks
-- fill the bar, it may not be put down before the keeper's mark is found, and it is left half
-- done, reopened on its page, carried through a restart and solved. Its own key buttons go while a
-- talk or a reading text lies over it. Its wick button lights the lamp above the desk, which swings
-- whenever the room is entered, and once its clasp is open the last page reads what lay beneath.
local notebook = require("lib.notebook")
local story = require("lib.story")
local talk = require("lib.talk")

local LOFT, PUZZLES = notebook.LOFT, notebook.PUZZLES
local BOOK, PAGES = notebook.BOOK, notebook.PAGES
local ready, page = notebook.ready, notebook.page
local BAR = BOOK .. "/Book/Bar"
local CLASP_OPEN, SOLVED, WICK = 1044401, 1044402, 1052401
local DESK_LAMP = "Furniture/CeilingLamp"

--- The bar's progress, as the notebook shares it once it is put down.
local function progress()
    return state(99999991) / 10000
end

local function open_notebook()
    story.operate("Notebook")
    wait_for(function() return shown(BOOK) end, 10)
end

local function through_talk(words)
    talk.read(words)
    key("Return")
    wait_for(function() return not shown(talk.PANEL) end, 10)
end

--- The notebook's close and previous buttons, which lie clear of a talk's strip and of a reading
--- text, show only while nothing lies over the notebook.
local function keys_seen(seen, over)
    for _, button in ipairs({"CloseButton_dis(Clone)", "PreviousButton(Clone)"}) do
        assert(notebook.key_seen(button) == seen, button .. (seen and " is gone" or " shows") .. over)
    end
end

system_language("English")
begin(LOFT)
story.settle()
story.go_through("PuzzlesDoor", PUZZLES)
assert(animation(DESK_LAMP) == "swing", "the lamp above the desk swings as the room is entered")
assert(not active(DESK_LAMP .. "/Glow"), "and it is dark")
screenshot("room")

-- The first opening: the guide first, then the notebook, its quest and its bar. The notebook's
-- key buttons stay away while the guide talks.
open_notebook()
talk.read("mark on every page")
keys_seen(false, " beside the talk")
screenshot("guide")
key("Return")
wait_for(function() return not shown(talk.PANEL) end, 10)
ready()
keys_seen(true, " after the talk")
assert(page() == "Lamp", "it opens on its first page")
assert(text(PAGES .. "/Lamp/Heading") == "The Lamp")
assert(active(BOOK .. "/LittleGameQuest(Clone)"), "the quest is shown in the notebook")
screenshot("first_page")

-- Its quest is open, so it may not be put down: the keeper says so instead.
seconds(1)
key("Escape")
through_talk("Not yet")
ready()
click(BOOK .. "/CloseButton_dis(Clone)")
through_talk("Not yet")
ready()
assert(shown(BOOK))

-- The reading text of the page.
click(BOOK .. "/RButton(Clone)")
wait_for(function() return shown("CheckPanel") and input_enabled() end, 10)
seconds(0.5)
assert(text("CheckPanel/Frame/Title") == "Lighting the Lamp")
keys_seen(false, " under the reading text")
screenshot("reading")
key("Escape")
wait_for(function() return not shown("CheckPanel") and input_enabled() end, 10)

-- The lantern, hovered and clicked: the keeper's mark, the quest done and a third of the bar.
mouse_move(PAGES .. "/Lamp/Lantern")
seconds(0.3)
assert(active(PAGES .. "/Lamp/Lantern/AddHighLight(Clone)"), "the hotspot lights up")
screenshot("hover")
click(PAGES .. "/Lamp/Lantern")
seconds(1.3)
assert(active(PAGES .. "/Lamp/Found"))
screenshot("mark_found")
wait_for(function() return not exists(BOOK .. "/LittleGameQuest(Clone)") end, 5)

-- The wick, trimmed in the notebook, lights the lamp above the desk in the room, and a talk over
-- the notebook says so; the button is then done with.
mouse_move(PAGES .. "/Lamp/Wick")
seconds(0.3)
screenshot("wick")
click(PAGES .. "/Lamp/Wick")
talk.read("wick trimmed")
assert(state(WICK) == 1, "the wick is trimmed")
assert(not active(PAGES .. "/Lamp/Wick"), "its button is gone")
assert(active(DESK_LAMP .. "/Glow"), "the lamp above the desk is lit")
keys_seen(false, " beside the talk")
screenshot("wick_trimmed")
key("Return")
wait_for(function() return not shown(talk.PANEL) end, 10)
ready()

-- Pages turn by the button and by the keys; the previous button is grey on the first page.
click(BOOK .. "/NextButton(Clone)")
seconds(0.4)
assert(page() == "Tides", "the next button turns forward: " .. tostring(page()))
key("A")
seconds(0.4)
assert(page() == "Lamp", "A turns back")
key("D")
seconds(0.4)
assert(page() == "Tides")
click(PAGES .. "/Tides/Matches")
seconds(1.3)
screenshot("half_done")

-- Left half done, then opened again on the same page.
key("Escape")
wait_for(function() return not shown(BOOK) and input_enabled() end, 10)
story.settle()
open_notebook()
ready()
assert(page() == "Tides", "it is opened again on its page: " .. tostring(page()))
assert(progress() == 0.67, "two marks fill two thirds: " .. progress())
screenshot("reopened")
key("Escape")
wait_for(function() return not shown(BOOK) and input_enabled() end, 10)

-- Through a restart: a new notebook opens on its first page, with its marks and its bar kept.
story.settle()
restart()
system_language("English")
story.start_menu()
assert(focused():match("Continue"), focused())
key("Return")
story.settle()
assert(level() == PUZZLES, "continued in level " .. level())
assert(log_count("CeilingLamp ==> swing") == 1, "the lamp swings again as the room loads")
assert(active(DESK_LAMP .. "/Glow"), "and stays lit")
screenshot("lamp_swings")
open_notebook()
ready()
assert(page() == "Lamp", "a new notebook opens on its first page: " .. tostring(page()))
assert(active(PAGES .. "/Lamp/Found"), "its marks are kept")
assert(not exists(BOOK .. "/LittleGameQuest(Clone)"), "its quest stays done")
assert(progress() == 0.67)
assert(not active(PAGES .. "/Lamp/Wick"), "the trimmed wick's button stays gone")
screenshot("after_restart")

-- The ring lies under the clasp: nothing to take until the clasp, a puzzle of its own opened
-- from the last page by its button or R, is open.
key("D")
seconds(0.4)
key("D")
seconds(0.4)
assert(page() == "Ring")
click(PAGES .. "/Ring/Ring")
seconds(0.5)
assert(not active(PAGES .. "/Ring/Found"))
key("R")
wait_for(function() return shown("NotebookClasp") and input_enabled() end, 10)
seconds(0.5)
screenshot("clasp")
click("NotebookClasp/Frame/Latch")
wait_for(function() return not shown("NotebookClasp") and input_enabled() end, 10)
assert(state(CLASP_OPEN) == 1)

-- With the clasp open, the page's reading is what the keeper wrote under it.
click(BOOK .. "/RButton(Clone)")
wait_for(function() return shown("CheckPanel") and input_enabled() end, 10)
seconds(0.5)
assert(text("CheckPanel/Frame/Title") == "Under the Clasp", text("CheckPanel/Frame/Title"))
screenshot("under_the_clasp")
key("Escape")
wait_for(function() return not shown("CheckPanel") and input_enabled() end, 10)

-- The last mark fills the bar, and the notebook is solved: it closes and the lamp lights.
click(PAGES .. "/Ring/Ring")
seconds(1.1)
screenshot("bar_full")
wait_for(function() return not shown(BOOK) end, 10)
assert(story.caption("Solved"):find("the lamp lights", 1, true))
assert(state(SOLVED) == 1)
assert(active("Lamp/Glow"))
screenshot("solved")

-- The archives book keeps the notebook among its puzzles, and opens it again from there.
story.settle()
wait_for(function() return not active("Lines/Solved/Card") end, 15)
key("B")
wait_for(function() return shown("ArchivesPanel") and input_enabled() end, 5)
click("ArchivesPanel/Frame/Tabs/Puzzles")
seconds(0.5)
local function notebook_shown()
    return active("ArchivesPanel/Frame/Details/Game")
        and text("ArchivesPanel/Frame/Details/Game/Text/Window/Lines/Title"):find("Notebook", 1, true)
end
for _ = 1, 4 do
    if notebook_shown() then break end
    key("S")
    seconds(0.4)
end
assert(notebook_shown(), "the notebook among the puzzles")
assert(active("ArchivesPanel/Frame/Details/Game/Try"))
seconds(0.3)
screenshot("book_puzzle")
click("ArchivesPanel/Frame/Details/Game/Try")
wait_for(function() return shown(BOOK) and input_enabled() end, 5)
seconds(0.8)
screenshot("from_the_book")
