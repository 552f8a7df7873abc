-- By the mouse, in English: the key is picked up by its prompt, the tab menu's slots, buttons and
-- background take clicks, and its last button saves and leaves to the start menu, from which
-- Continue comes back to the cabinet with what Velmor carried.
local story = require("lib.story")

local CABINET = 1029
local KEY = 2
local LEAVE_SAVE_POINT = 3

--- Walks there by holding the button over it, and uses it by a click on its prompt. (A click on the
--- thing would walk up to it and use it at once; a held button only walks.)
local function use(place, prompt)
    local function near() return math.abs(story.x() - story.x(place)) < 0.25 end
    for _ = 1, 8 do
        -- A thing beyond the edge of the screen is walked to by holding at the edge.
        local x, y = screen_position(place)
        local width = screen_size()
        mouse_move(math.max(60, math.min(x, width - 60)), y + 40)
        mouse_down()
        seconds(0.4)
        local since = now()
        wait_for(function() return near() or now() - since > 1.5 end, 5)
        mouse_up()
        if near() then break end
    end
    assert(near(), place)
    seconds(1)
    click(prompt .. "(Clone)/Body/Pop/Card")
    frames(2)
end

local function open_tab()
    key("Tab")
    wait_for(function() return shown("TabPanel") end, 5)
    seconds(0.6)
end

local function meet(a, b)
    return a.left < b.right and a.right > b.left and a.bottom < b.top and a.top > b.bottom
end

system_language("English")
begin(CABINET)
story.settle()
use("Key", "PickUp")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.6)
click("ItemTipsPanel/Frame/Footer/Close")
wait_for(function() return not shown("ItemTipsPanel") end, 5)
story.settle()
assert(items(KEY) == 1)
use("Portraits", "Look")
story.caption("Portraits")
story.settle()

-- A slot under the pointer is described; the background closes the menu.
open_tab()
mouse_move(screen_position("TabPanel/Slot(Clone)"))
frames(6)
assert(text("TabPanel/Frame/About/Title") == "Brass Key")
screenshot("hover")

-- The sparks of a lit button keep clear of its label, which fits between them.
for _, name in ipairs({"Options", "Archives", "History", "Load", "Leave"}) do
    local button = "TabPanel/Frame/Buttons/" .. name
    mouse_move(button)
    seconds(0.4)
    local label = screen_rect(button .. "/Label", true)
    for _, spark in ipairs({"LeftSpark", "RightSpark"}) do
        assert(not meet(screen_rect(button .. "/Face/" .. spark, true), label), name .. "'s " .. spark)
    end
end
screenshot("leave_lit")
click(80, 540)
wait_for(function() return not shown("TabPanel") end, 5)
story.settle()

-- The archives and the history open from their buttons, and close by theirs.
open_tab()
click("TabPanel/Frame/Buttons/Archives")
wait_for(function() return shown("ArchivesPanel") end, 5)
seconds(0.6)
click("ArchivesPanel/Frame/Tabs/Notes")
wait_for(function() return active("ArchivesPanel/Frame/Infos") end, 5)
screenshot("book_notes")
click("ArchivesPanel/Frame/Footer/Close")
wait_for(function() return not exists("ArchivesPanel") end, 5)
seconds(0.3)
click("TabPanel/Frame/Buttons/History")
wait_for(function() return shown("DialogueRecordPanel") end, 5)
seconds(0.6)
click("DialogueRecordPanel/Frame/Footer/Close")
wait_for(function() return not exists("DialogueRecordPanel") end, 5)
seconds(0.3)

-- Save and leave asks first; a no keeps the game going.
click("TabPanel/Frame/Buttons/Leave")
wait_for(function() return shown("ConfirmPanel") end, 5)
seconds(0.6)
assert(text("ConfirmPanel/Frame/Question") == "Save and return to the start menu?")
screenshot("leave_asks")
click("ConfirmPanel/Frame/Answers/No")
wait_for(function() return not shown("ConfirmPanel") end, 5)
assert(shown("TabPanel") and level() == CABINET)
seconds(0.3)
click("TabPanel/Frame/Buttons/Leave")
wait_for(function() return shown("ConfirmPanel") end, 5)
seconds(0.6)
click("ConfirmPanel/Frame/Answers/Yes")
wait_for(function() return shown("StartPanel") end, 30)
assert(saves()[#saves()].save_point == LEAVE_SAVE_POINT)
seconds(2)
screenshot("start_menu")

restart()
story.start_menu()
assert(focused():match("Continue"), focused())
-- The start menu's Archives opens the book that the cabinet filled.
click("StartPanel/Extras/Buttons/Archives")
wait_for(function() return shown("ArchivesPanel") and input_enabled() end, 5)
seconds(0.5)
screenshot("book_from_start")
key("Escape")
wait_for(function() return not exists("ArchivesPanel") end, 5)
assert(shown("StartPanel"))
click("StartPanel/Menu/Continue")
story.settle()
assert(level() == CABINET and items(KEY) == 1 and not active("Key"))
