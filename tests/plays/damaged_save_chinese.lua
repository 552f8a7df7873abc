-- In Chinese: a damaged save without one before it is only told of, one chosen in the load list
-- offers the save before it, and a save folder that refuses to be written says so.
local menus = require("lib.menus")
local story = require("lib.story")

local function slot(n, part)
    return "DataSelectPanel/Frame/Slots/Top/Slot" .. n .. "/" .. part
end

system_language("ChineseSimplified")
story.new_game()
assert(#saves() == 1)

-- The only save has lost its role: Continue can only say so.
restart()
damage_save("role")
expect_error("存档缺少角色:987654")
expect_error("存档无法载入:[1011]")
story.start_menu()
key("Return")
wait_for(function() return shown("NoticePanel") and input_enabled() end, 20)
seconds(0.6)
screenshot("nothing_before")
assert(text("NoticePanel/Frame/Question") ==
       "无法读取这个存档。\n找不到你当时操控的角色。\n没有更早的存档可以继续。", text("NoticePanel/Frame/Question"))
assert(not active("NoticePanel/No") and text("NoticePanel/Yes/Label") == "知道了")
assert(focused() == "NoticePanel/Yes", focused())
key("Return")
wait_for(function() return not shown("NoticePanel") and input_enabled() end)
seconds(1)
assert(shown("StartPanel") and level() == 0 and #saves() == 1)

-- A new game makes two saves.
menus.steer_to("StartPanel/NewGame", "Down")
key("Return")
wait_for(function() return shown("ConfirmPanel") and input_enabled() end)
seconds(0.6)
key("Left")
key("Return")
wait_for(function() return shown("NoviceGuide") and input_enabled() end)
key("Right")
seconds(0.5)
key("E")
story.settle()
story.take_matches()
story.fetch_brask()
assert(#saves() == 2 and saves()[2].save_point == 1012)

-- The load list's newest now names a place that the game does not have.
restart()
damage_save("level")
expect_error("加载场景失败:987654")
expect_error("存档无法载入:[1012]")
story.start_menu()
click("StartPanel/Load")
menus.wait_shown("DataSelectPanel")
assert(text(slot(1, "Name")) == "金鲱鱼旅店", text(slot(1, "Name")))
click(slot(1, "Photo"))
wait_for(function() return shown("ConfirmPanel") and input_enabled() end, 20)
seconds(0.6)
screenshot("told")
assert(text("ConfirmPanel/Frame/Question") ==
       "无法读取这个存档。\n存档所在的地方在游戏里不存在。\n要改从之前的存档“梅罗威克码头”继续吗？",
       text("ConfirmPanel/Frame/Question"))
click("ConfirmPanel/Yes")
wait_for(function() return shown("LoadingTips") end)
story.settle()
assert(level() == story.QUAY and items(story.MATCHES) == 0, "the save before is from before the matches")

-- Brask's joining cannot be saved into a folder that refuses writes.
disk("read_only")
expect_error("存档写入错误!")
story.fetch_brask()
wait_for(function() return shown("SaveFailedTips") end, 10)
seconds(0.6)
screenshot("not_saved")
assert(text("SaveFailedTips/Title") == "无法保存游戏")
assert(text("SaveFailedTips/Reason") == "存档文件夹不允许写入。")
assert(#saves() == 2 and not shown("SavePanel"))
