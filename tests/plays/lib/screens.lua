-- A picture of every screen and every room, on each of a few window sizes. The menus are worked
-- by the keyboard, as a player would; the console jumps between rooms, puzzles and the screens
-- that only the end of the story brings up.
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

local screens = {
    -- Desktops whose 80 % the game asks for: 1280 x 720, 1920 x 1080, and 1024 x 768, which is
    -- no 16:9, so that its picture is 1024 x 576 with bars above and below.
    SIZES = {
        {name = "720", desktop = {1600, 900}},
        {name = "1080", desktop = {2400, 1350}},
        {name = "768", desktop = {1280, 960}},
    },
    ROOMS = {1011, 1012, 1013, 1014, 1015, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029,
             1030, 1031, 1032, 1033},
    PUZZLES = {"1046100", "1046200", "1044002", "1014100"},
}

local CABINET = 1029
-- The doors by which the tour enters a room, where they are not named "Door".
local ENTRANCES = {[1011] = "InnDoor", [1013] = "ToQuay", [1015] = "FromStairs", [1024] = "FromCourse",
    [1031] = "LeftDoor", [1032] = "LeftDoor", [1033] = "LeftDoor"}
local LAMP_ROOM = 1015
local CREDITS = "MainGame/Canvas/UiRoot/Layer-15/Credits(Clone)"
-- An entry of each kind: a role, a photo, a gallery, notes, a puzzle and a treasure.
local ENTRIES = {11, 21, 22, 31, 41, 51}
local NOTEBOOK = 1044
local OVER_A_PUZZLE = 12

local prefix = ""

local function shot(name)
    screenshot(prefix .. name)
end

local function settle()
    frames(3)
    wait_for(input_enabled)
    seconds(0.3)
end

local function closes(panel, press)
    key(press or "Escape")
    wait_for(function() return not shown(panel) and input_enabled() end, 10)
    frames(3)
end

--- The splash, the consent notice on the first start, and the start menu.
local function launch()
    wait_for(function() return shown("SoundPanel") end)
    seconds(0.3)
    shot("splash")
    wait_for(function() return not exists("SoundPanel") end)
    frames(3)
    if shown("FCM/FCM_YS") then
        seconds(0.5)
        shot("consent")
        key("Return")
        frames(3)
    end
    wait_for(function() return shown("StartPanel") and input_enabled() end)
    seconds(2)
    if active("StartPanel/AnyKey") then
        shot("start_any_key")
        key("Space")
    end
    wait_for(function() return focused() ~= "" and input_enabled() end)
    seconds(1.5)
    shot("start")
end

local function option_list(row, list, opener)
    menus.steer_to("SettingPanel/" .. row, "Down")
    key(opener or "Return")
    settle()
    assert(active("SettingPanel/" .. list), list)
    shot("options_" .. list)
    key("Escape")
    settle()
    assert(not active("SettingPanel/" .. list), list)
end

local function options()
    menus.start_button("Options")
    key("Return")
    menus.wait_shown("SettingPanel")
    shot("options")
    option_list("Quests", "QuestList", "Right")
    -- A phone has no picture size to choose: its picture fills the screen.
    if not is_phone() then
        option_list("PictureSize", "GameModeList", "Left")
    end
    option_list("Language", "LanguageList")
    option_list("FrameRate", "FrameList")
    for _ = 1, 12 do
        if focused():find("Credits") then break end
        key("Down")
        frames(2)
    end
    key("Return")
    wait_for(function() return exists(CREDITS) and input_enabled() end, 10)
    seconds(0.5)
    shot("credits")
    key("Escape")
    wait_for(function() return not exists(CREDITS) and input_enabled() end, 10)
    closes("SettingPanel")
end

--- The load list and chapter select, which the start menu offers once there is a save.
local function start_menu_screens()
    menus.start_button("Load")
    key("Return")
    menus.wait_shown("DataSelectPanel")
    shot("load_list")
    closes("DataSelectPanel")

    menus.start_button("Chapters")
    key("Return")
    menus.wait_shown("ChapterPanel")
    shot("chapters")
    key("X")
    settle()
    shot("chapters_workshop")
    closes("ChapterPanel")
end

--- From the start menu's row below to one of the buttons of its column, which lies over the
--- row's left end.
local function to_column(name)
    for _ = 1, 3 do
        key("Left")
        frames(3)
    end
    menus.start_button(name)
end

--- From the start menu into the quay: the tutorial, the chapter's card and the HUD.
local function new_game()
    to_column("NewGame")
    key("Return")
    settle()
    if shown("ConfirmPanel") then
        shot("confirm_overwrite")
        key("Left")
        frames(3)
        key("Return")
    end
    wait_for(function() return shown("NoviceGuide") and input_enabled() end)
    seconds(0.5)
    shot("tutorial")
    key("Right")
    seconds(0.5)
    shot("tutorial_2")
    key("E")
    wait_for(function() return shown("ChapterLoading/ChapterLoad_101") end)
    seconds(1.5)
    shot("chapter_card")
    story.settle()
    shot("quay_hud")
end

--- The prompt of the bottle, near the west end of the quay, with the quest list beside it. The
--- English steps take two lines each and reach down as far as the prompt, but it stands to the
--- right of what the list draws, so the list stays as it is; in Chinese too.
local LIST = "GamePanel/Quests/Board/Sheet/List"
local function west_prompt()
    story.walk_to("Bottle")
    seconds(1)
    local list, prompt = screen_rect(LIST), screen_rect("PickUp(Clone)/Body/Pop/Card")
    assert(prompt.left > list.right, "the prompt stands beside the list's rows")
    assert(alpha(LIST) == 1, "the list fades for a prompt that it does not hide")
    shot("quay_west_prompt")
    story.walk_to("Matches")
    seconds(1)
    assert(alpha(LIST) == 1, "the list is clear by the matches")
end

--- The card of the matches, and the menu with them in the bag, and what it opens.
local function tab_menu()
    story.operate("Matches")
    wait_for(function() return shown("ItemTipsPanel") and input_enabled() end)
    seconds(1)
    shot("item_card")
    key("E")
    story.settle()
    if is_phone() then
        touch("GamePanel/Touch/Option")
    else
        key("Tab")
    end
    menus.wait_shown("TabPanel")
    seconds(0.3)
    shot("tab_menu")
    key("S")
    frames(4)
    menus.tab_button("Load")
    key("E")
    menus.wait_shown("DataSelectPanel")
    assert(alpha("TabPanel/Frame/Footer") == 0, "the menu's hints go under the load list")
    shot("tab_load_list")
    closes("DataSelectPanel")
    assert(alpha("TabPanel/Frame/Footer") == 1, "and come back")
    menus.tab_button("Leave")
    key("E")
    wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 5)
    seconds(0.5)
    shot("confirm_leave")
    closes("ConfirmPanel")
    closes("TabPanel")
    story.settle()
end

--- The archives book, once an entry of each kind has come in, a tab at a time.
local function archives()
    for i, entry in ipairs(ENTRIES) do
        start.command("archives.unlock_item " .. entry)
        -- The archives are the profile's: a later round finds them known, and has no toast.
        if i == 1 then
            frames(30)
            if shown("ArchivesTips") then
                seconds(0.3)
                shot("archive_toast")
            end
        end
    end
    wait_for(function() return not shown("ArchivesTips") end, 40)
    key("B")
    menus.wait_shown("ArchivesPanel")
    seconds(0.3)
    shot("book_role")
    -- The sparks that a focused tab shows keep to its points, clear of its word.
    for _, tab in ipairs({"People", "Pictures", "Notes", "Puzzles", "Treasures"}) do
        local path = "ArchivesPanel/Frame/Tabs/" .. tab
        local label = screen_rect(path .. "/Label", true)
        assert(screen_rect(path .. "/Face/LeftSpark").right <= label.left and
               screen_rect(path .. "/Face/RightSpark").left >= label.right, tab)
    end
    for _, tab in ipairs({"image", "note", "puzzle", "treasure"}) do
        key("X")
        seconds(0.6)
        shot("book_" .. tab)
        if tab == "image" then
            key("D")
            seconds(0.6)
            shot("book_gallery")
        end
    end
    closes("ArchivesPanel")
    story.settle()
end

--- On the breakwater, the narration at the lookout, whose lines wrap.
local function subtitle()
    story.operate("Lookout")
    wait_for(function() return shown("SubtitlePanel") end, 10)
    wait_for(function() return active("SubtitlePanel/Next") end, 15)
    seconds(0.3)
    shot("subtitle")
    key("E")
    wait_for(function() return not shown("SubtitlePanel") and input_enabled() end, 10)
    story.settle()
end

--- In the cabinet, the card of a development of the negative on its shelf.
local function photos()
    story.walk_to("Negative")
    seconds(0.6)
    key("E")
    story.caption("Shelf")
    story.settle()
    start.command("photo.view 1 2")
    wait_for(function() return shown("ViewPhotoPanel") end, 5)
    -- The first view begins with a word from Velmor, while the card steps back.
    talk.read("")
    shot("photo_talk")
    key("E")
    wait_for(function() return not shown(talk.PANEL) end, 10)
    seconds(1)
    shot("photo_card")
    closes("ViewPhotoPanel", "E")
    story.settle()
end

--- A talk with its answers, and the history of what was said.
local function inn_talk()
    story.go_through("InnDoor", story.INN)
    shot("inn")
    talk.speak_to(talk.HEDDA_X)
    key("Space")
    frames(2)
    seconds(0.5)
    shot("talk")
    for _ = 1, 4 do
        if talk.choosing() then break end
        key("E")
        seconds(2)
        key("Space")
        frames(3)
    end
    wait_for(talk.choosing, 10)
    seconds(0.5)
    shot("talk_answers")
    key("H")
    talk.history_open()
    shot("talk_history")
    key("Escape")
    talk.history_closed()
end

local function console()
    key("Backquote")
    frames(2)
    type_text("Help")
    key("Return")
    frames(3)
    shot("console")
    key("Backquote")
    frames(3)
end

--- Nothing pale lies behind the room's name beside its letters, where the scenery shows through:
--- the lamp room's stars keep below it.
local function name_clear()
    local name = screen_rect("GamePanel/Quests/Board/Sheet/Title", true)
    local rule = screen_rect("GamePanel/Quests/Board/Sheet/Rule", true)
    local beside = name.left + (name.right - name.left) * 0.45
    local whitest = whitest(beside, math.max(name.bottom, rule.top), name.right, name.top)
    assert(whitest < 150, "a star behind the room's name: " .. whitest)
end

--- Every room, reached by the console's teleport.
local function rooms()
    for _, room in ipairs(screens.ROOMS) do
        start.command("teleport_1 " .. room .. " " .. (ENTRANCES[room] or "Door"))
        wait_for(function() return level() == room end, 30)
        -- The keeper speaks up as the lamp room is first entered.
        seconds(1)
        for _ = 1, 40 do
            if not shown(talk.PANEL) then break end
            if talk.choosing() then click(talk.answer(1)) else key("E") end
            seconds(0.5)
        end
        story.settle()
        shot("room_" .. room)
        if room == LAMP_ROOM then
            name_clear()
        end
        -- A phone shows the narration as a desktop does.
        if room == story.BREAKWATER then
            subtitle()
        elseif room == CABINET then
            photos()
        end
    end
end

local function puzzles()
    for _, id in ipairs(screens.PUZZLES) do
        start.command("littlegame.open " .. id)
        seconds(1)
        -- Some begin with a word from a role.
        for _ = 1, 8 do
            if not shown(talk.PANEL) then break end
            key("E")
            seconds(1)
        end
        wait_for(function() return input_enabled() and not shown(talk.PANEL) end, 10)
        seconds(0.5)
        shot("puzzle_" .. id)
        -- An entry that comes in over a puzzle has its toast keep clear of the close button at
        -- the top right. The archives are the profile's, so only the first round sees it.
        if id == screens.PUZZLES[1] then
            start.command("archives.unlock_item " .. OVER_A_PUZZLE)
            frames(30)
            if shown("ArchivesTips") then
                local width = screen_size()
                assert(screen_position("ArchivesTips/Plate") < width / 2, "the toast keeps left")
                seconds(0.3)
                shot("puzzle_toast")
            end
        end
        key("Escape")
        story.settle()
    end
end

--- The notebook, tried from its entry in the archives book: the book's hints go under it. It
--- comes last, for while its quest is open it cannot be put down.
local function notebook_from_the_book()
    start.command("archives.unlock_item " .. NOTEBOOK)
    wait_for(function() return not shown("ArchivesTips") end, 10)
    key("B")
    menus.wait_shown("ArchivesPanel")
    for _ = 1, 3 do
        key("X")
        seconds(0.4)
    end
    assert(active("ArchivesPanel/Frame/Details/Game"), "the puzzles' tab")
    key("S")
    wait_for(function() return active("ArchivesPanel/Frame/Details/Game/Try") end, 5)
    seconds(0.4)
    shot("book_notebook")
    key("E")
    wait_for(function() return shown("NotebookPuzzle") end, 10)
    seconds(1)
    for _ = 1, 8 do
        if not shown(talk.PANEL) then break end
        key("E")
        seconds(1)
    end
    wait_for(function() return input_enabled() and not shown(talk.PANEL) end, 10)
    seconds(0.5)
    assert(alpha("ArchivesPanel/Frame/Footer") == 0, "the book's hints go under the notebook")
    shot("puzzle_notebook_over_book")
end

--- The screens that only the end of the story, or the pause key of a pad, would bring up.
local function by_console()
    start.command("ui.show ExitPanel")
    menus.wait_shown("ExitPanel")
    shot("pause_menu")
    closes("ExitPanel")
    start.command("ui.show ProfileDataSelectPanel")
    menus.wait_shown("ProfileDataSelectPanel")
    shot("profiles")
    closes("ProfileDataSelectPanel")
    start.command("ui.show StaffPanel")
    seconds(4.5)
    shot("staff_roll")
    wait_for(function() return not exists("StaffPanel") end, 15)
    start.command("ui.show ThanksPanel")
    menus.wait_shown("ThanksPanel")
    shot("thanks")
    key("E")
    wait_for(function() return shown("StartPanel") and input_enabled() end, 20)
    seconds(2)
    if active("StartPanel/AnyKey") then
        key("Space")
    end
    wait_for(function() return focused() ~= "" and input_enabled() end)
    seconds(1.5)
    shot("start_with_saves")
end

--- One round of the screens on a desktop of `size`, named by `name` in the pictures.
function screens.tour(size)
    prefix = size.name .. "_"
    launch()
    options()
    new_game()
    west_prompt()
    tab_menu()
    start.unlock_console()
    console()
    archives()
    inn_talk()
    rooms()
    by_console()
    start_menu_screens()
    to_column("Continue")
    key("Return")
    story.settle()
    puzzles()
    notebook_from_the_book()
end

--- Every round, each in a run of its own on the same save folder.
function screens.every_size()
    time_limit(#screens.SIZES * 400)
    for i, size in ipairs(screens.SIZES) do
        if i > 1 then
            restart()
        end
        window(size.desktop[1], size.desktop[2])
        screens.tour(size)
    end
end

return screens
