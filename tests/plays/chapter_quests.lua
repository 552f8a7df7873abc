-- The first chapter's quests as the keyboard meets them: each step ticked the moment it is done
-- (the footbridge's at the winch, the door's on coming up to it, the safe's as it opens), the
-- search taken on once however often one comes back, and no quest left open when the credits
-- roll, though the harbourmaster's notice was never read and the search was left a quarter done.
local chapter = require("lib.chapter")
local story = require("lib.story")
local KEYS = chapter.KEYS
local x = story.x
local LIGHT, SIDE, SEARCH, KEEPER, LAMP = 1041001, 1041010, 1041020, 1041030, 1041050

--- The open quests of that id.
local function open(id)
    local found = {}
    for _, quest in ipairs(quests()) do
        if quest.id == id then
            found[#found + 1] = quest
        end
    end
    return found
end

local function steps_done(id)
    local quest = open(id)[1]
    return quest and quest.steps_done or -1
end

--- Waits a moment for a condition that the last thing done should have brought.
local function soon(condition, message)
    assert(pcall(wait_for, condition, 1), message)
end

system_language("English")
chapter.new_game(KEYS)
assert(#open(LIGHT) == 1 and open(LIGHT)[1].steps == 3 and steps_done(LIGHT) == 0)
chapter.quay(KEYS)
chapter.operate(KEYS, "NoticeBoard")
story.caption("Notice")
story.settle()
assert(#open(SIDE) == 1, "the quay's notice sends Velmor to the harbourmaster's")

chapter.inn(KEYS)
soon(function() return steps_done(LIGHT) == 1 end, "Brask is fetched")
chapter.lever(KEYS)
soon(function() return steps_done(LIGHT) == 2 end, "the footbridge is let down by the winch")
screenshot("footbridge_ticked")

-- Out on the breakwater, back to the quay and out again: the search is taken on once.
chapter.bridge(KEYS)
soon(function() return #open(SEARCH) == 1 end, "the breakwater gives its search")
chapter.go_through(KEYS, "ToQuay", story.QUAY)
chapter.go_through(KEYS, "ToBreakwater", story.BREAKWATER)
seconds(2)
assert(#open(SEARCH) == 1, #open(SEARCH) .. " searches")
chapter.operate(KEYS, "Lifebelt")
story.caption("Lifebelt")
story.settle()
assert(open(SEARCH)[1].percent == 25)

-- The last step is coming up to the door, not a stride before: it ticks as the door offers itself
-- to be tried. Trying it begins the search for the keeper.
KEYS.walk_to(x("LighthouseDoor") - 1)
while not active("Enter(Clone)/Body/Pop/Card") do
    assert(#open(LIGHT) == 1, string.format("the door is reached at x = %.2f, before its prompt", x()))
    assert(x() < x("LighthouseDoor"), "the door offers nothing")
    KEYS.walk_to(x() + 0.05)
    seconds(0.3)
end
soon(function() return #open(LIGHT) == 0 end, "the door is reached, which ends the first quest")
screenshot("door_reached")
chapter.door(KEYS)
assert(#open(KEEPER) == 1)

-- The safe's step is ticked as it opens, while its key's card is still up.
chapter.safe(KEYS, function()
    assert(steps_done(KEEPER) == 1, "the safe is open but its step is not ticked")
end)
for _, step in ipairs({"unlock", "crank", "gap", "keeper"}) do
    chapter[step](KEYS)
end
assert(#open(KEEPER) == 0 and #open(LAMP) == 1)
assert(#open(SEARCH) == 0, "with the keeper found the search is over")

chapter.find(KEYS, "Log")
chapter.operate(KEYS, "Lamp")
chapter.choose_item(KEYS, "Matches", "use_matches")
story.caption("Lit")
wait_for(function() return shown("StaffPanel") end, 15)
assert(#quests() == 0, #quests() .. " quests are open as the credits roll")
screenshot("credits")
wait_for(function() return shown("ThanksPanel") and input_enabled() end, 40)
seconds(1)
key("E")
wait_for(function() return shown("StartPanel") and input_enabled() end, 30)
