-- The lamp-keeper's notebook in Chinese, by the mouse and the keys: the last page reads the lamp's
-- text until its clasp is open, and then what the keeper wrote under it.
local notebook = require("lib.notebook")
local story = require("lib.story")
local talk = require("lib.talk")

local BOOK, PAGES = notebook.BOOK, notebook.PAGES
local ready, page = notebook.ready, notebook.page

--- Opens the page's reading text, gives its title, and shuts it again after a picture.
local function read(picture)
    click(BOOK .. "/RButton(Clone)")
    wait_for(function() return shown("CheckPanel") and input_enabled() end, 10)
    seconds(0.5)
    local title = text("CheckPanel/Frame/Title")
    screenshot(picture)
    key("Escape")
    wait_for(function() return not shown("CheckPanel") and input_enabled() end, 10)
    return title
end

system_language("ChineseSimplified")
begin(1030)
story.settle()
story.operate("Notebook")
wait_for(function() return shown(BOOK) end, 10)
talk.read("守塔人")
key("Return")
ready()

key("D")
seconds(0.4)
key("D")
seconds(0.4)
assert(page() == "Ring")
local before = read("reading_before")
assert(before == "点灯", "before the clasp, the lamp's text: " .. before)

key("R")
wait_for(function() return shown("NotebookClasp") and input_enabled() end, 10)
seconds(0.5)
click("NotebookClasp/Frame/Latch")
wait_for(function() return not shown("NotebookClasp") and input_enabled() end, 10)
local after = read("under_the_clasp")
assert(after == "搭扣底下", "after it, what lay beneath: " .. after)
