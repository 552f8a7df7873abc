-- Each save profile keeps its own saves and progress: a new one starts bare, and choosing the first
-- again brings back all that it had. Deleting the profile in use moves to another.
local menus = require("lib.menus")
local start = require("lib.start")
local story = require("lib.story")

local function slot(n, part)
    return "ProfileDataSelectPanel/Frame/Slots/Slot" .. n .. (part and "/" .. part or "")
end

local function in_use(n)
    return active(slot(n, "Card/InUse"))
end

local function open_profiles()
    start.command("ui.show ProfileDataSelectPanel")
    menus.wait_shown("ProfileDataSelectPanel")
end

local function close_profiles()
    key("Escape")
    menus.wait_gone("ProfileDataSelectPanel")
end

system_language("English")
story.new_game()
assert(#saves() == 1)

restart()
story.start_menu()
start.unlock_console()
open_profiles()
assert(in_use(1) and active(slot(1, "Card/Cover")) and active(slot(1, "Delete")))
assert(active(slot(2, "Card/Free")) and not active(slot(2, "Card/Cover")) and not active(slot(2, "Delete")))
screenshot("profiles")

-- A second profile, chosen by the keyboard, has nothing of the first.
key("Right")
frames(3)
assert(focused() == slot(2, "Card"):gsub("/Frame/Slots", ""), focused())
key("Return")
frames(3)
assert(in_use(2) and not in_use(1) and active(slot(2, "Card/Cover")))
close_profiles()
assert(#saves() == 0 and not active("StartPanel/Continue") and not active("StartPanel/Load"))
screenshot("second_profile")
menus.steer_to("StartPanel/NewGame", "Up")
story.choose_new_game()
story.settle()
story.take_matches()
assert(items(story.MATCHES) == 1 and #saves() == 1)

restart()
story.start_menu()
start.unlock_console()
open_profiles()
assert(in_use(2))
click(slot(1, "Card"))
frames(3)
assert(in_use(1))
close_profiles()
menus.steer_to("StartPanel/Continue", "Up")
key("Return")
story.settle()
assert(level() == story.QUAY and items(story.MATCHES) == 0, "the first profile never took them")

-- Deleting the profile in use leaves the other one in use.
restart()
story.start_menu()
start.unlock_console()
open_profiles()
click(slot(1, "Delete"))
frames(3)
assert(not active(slot(1, "Card/Cover")) and active(slot(1, "Card/Free")) and in_use(2))
screenshot("deleted_first")
click("ProfileDataSelectPanel/Frame/Footer/Back")
menus.wait_gone("ProfileDataSelectPanel")
assert(active("StartPanel/Continue"), "the second profile has its save")
