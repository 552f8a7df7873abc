-- A quest from its toast to its tick, by keyboard in English: the chapter's quest with its three
-- steps, a side quest from the quay's notice board, and the search of the breakwater with its bar;
-- the HUD's history button by mouse. The harbourmaster's notice goes into the archives as it is
-- read, not before.
local chapter = require("lib.chapter")
local story = require("lib.story")
local BRASK = story.BRASK

local ACCEPT = "QuestPushPanel/Accept"
local FINISH = "QuestPushPanel/Finish"
local MAIN = "GamePanel/List/MainQuest(Clone)"

local function toast(which, line)
    wait_for(function() return active(which) and text(which .. "/Plate/Content") == line end, 30)
    seconds(0.5)
end
local function closed(panel)
    wait_for(function() return not exists(panel) and input_enabled() end)
end

--- Whether the archives' toast names it.
local NOTICE = "The Harbourmaster’s Notice"
local function archived(name)
    return shown("ArchivesTips") and text("ArchivesTips/Plate/Name") == name
end

system_language("English")
begin(story.QUAY)

-- The place card names the quay on coming in; the list does not say it again beside it.
wait_for(function() return shown("SceneName") end, 20)
seconds(0.5)
assert(alpha("GamePanel/Quests/Board/Sheet/Title") == 0, "the room's name is said twice")

-- The chapter's quest comes with a toast, and stays in the list with its steps. The opening brings
-- Velmor into the archives, but not the harbourmaster's notice, which is yet to be read.
toast(ACCEPT, "Bring back the light of the lighthouse")
screenshot("accept")
local opening = now()
wait_for(function()
    assert(not archived(NOTICE), "the notice is in the archives before it is read")
    return now() - opening > 8
end, 10)
story.settle()
assert(text("GamePanel/Quests/Board/Sheet/Title") == "Merrowick Quay")
assert(text(MAIN .. "/Content") == "Bring back the light of the lighthouse")
assert(text(MAIN .. "/SubQuest(Clone)/Text") == "Fetch Brask from the Golden Herring")
assert(not active(MAIN .. "/SubQuest(Clone)/Check"))
assert(active("GamePanel/Tips/Tips0") and not active("GamePanel/Tips/Tips4"))
screenshot("list")

-- The history is a click away.
click("GamePanel/History")
wait_for(function() return shown("DialogueRecordPanel") and input_enabled() end)
key("H")
closed("DialogueRecordPanel")

-- The notice board gives a side quest, once.
story.take_matches()
story.use("NoticeBoard")
toast(ACCEPT, "Read the harbourmaster’s notice on the breakwater")
screenshot("side_quest")
story.settle()
story.use("NoticeBoard")
seconds(3.5)
assert(log_count("执行动作:[推送任务] [1041010]") == 1)

-- Meeting Brask ticks the first step.
story.fetch_brask()
wait_for(function() return active(MAIN .. "/SubQuest(Clone)/Check") end, 5)
seconds(1)
screenshot("first_tick")
-- The winch lets the footbridge down: the second step, at once.
story.free_winch()
story.switch_to(BRASK)
story.operate(story.x("Lever") - 0.2)
story.settle()
screenshot("second_tick")
story.walk_to(2)
story.go_through("Door", story.QUAY)
story.go_through("ToBreakwater", story.BREAKWATER)

-- The breakwater has a search with a bar; the harbourmaster’s notice ends the side quest.
toast(ACCEPT, "Search the breakwater for signs of the keeper")
screenshot("search")
story.operate("HarbourNotice")
wait_for(function() return shown("CheckPanel") and input_enabled() end)
-- Its entry's toast waits for the reader to close, not to lie over its corner.
seconds(1.5)
assert(not archived(NOTICE), "the toast lies over the reader")
key("Escape")
closed("CheckPanel")
wait_for(function() return archived(NOTICE) end, 5)
toast(FINISH, "Read the harbourmaster’s notice on the breakwater")
screenshot("side_done")
story.settle()

story.leaf_through_sketches()
story.settle()
story.use("Lifebelt")
screenshot("bar_three_quarters")

-- Walking on, one sees the bridge come down.
key_down("D")
wait_for(function() return not input_enabled() end)
key_up("D")
story.settle()
screenshot("bridge_down")

-- The last sign fills the bar, and the search is done a second later, with its toast.
story.operate("Lookout")
wait_for(function() return active("SubtitlePanel/Next") end, 15)
key("E")
closed("SubtitlePanel")
toast(FINISH, "Search the breakwater for signs of the keeper")
screenshot("search_done")
story.settle()

-- Coming up to the lighthouse door ends the chapter's quest without a toast; trying it gives the
-- next.
story.walk_to(0.2)
-- The sluice past the footbridge is let down first, or the quay beyond stays awash.
chapter.sluice(chapter.KEYS)
story.operate("LighthouseDoor")
story.caption("Keeper")
toast(ACCEPT, "Find out what has become of the keeper")
screenshot("next_quest")
assert(log_count("执行动作:[完成任务] [1041004]") == 1)
wait_for(function() return text(MAIN .. "/Content") == "Find out what has become of the keeper" end, 5)
story.settle()
screenshot("keeper")
assert(not active(FINISH))
