-- The console's commands change the play as they say, and a bad argument gets its message.
local start = require("lib.start")
local story = require("lib.story")
local talk = require("lib.talk")

system_language("English")
story.new_game()
start.unlock_console()

-- Help lists every command, first to last.
start.command("Help")
assert(logged("role.skin-") and logged("show-ui-list-"))

-- Items, with the count given or left to its default, and a word that is no number.
start.command("item.gain 1 2")
start.command("item.gain 1")
assert(items(1) == 3, items(1))
expect_error("'two' is no int")
start.command("item.gain 1 two")
assert(items(1) == 3)

-- A panel's name must stay among the panels.
expect_error("is no panel's name")
start.command("ui.show ../Levels/Quay")
expect_error("未找到小游戏:4321")
start.command("littlegame.open 4321")

-- An archive entry, with its toast.
start.command("archives.unlock_item 31")
wait_for(function() return shown("ArchivesTips") end, 5)
seconds(0.5)
screenshot("archive_toast")

-- Brask beside Velmor, then in control; Velmor hidden, and back.
start.command("role.create 1")
wait_for(function() return position(1) ~= nil end, 5)
assert(story.near(position(1), position(101), 0.5))
start.command("role.focus 1")
wait_for(function() return focus_role() == 1 end, 5)
start.command("role.hide 1")
assert(position(1) ~= nil, "the focused role is not hidden")
start.command("role.hide 101")
wait_for(function() return not pcall(position, 101) end, 5)
seconds(0.5)
screenshot("brask_alone")
start.command("role.focus 101")
wait_for(function() return focus_role() == 101 end, 5)

-- Brask follows Velmor about.
start.command("role.create 1")
wait_for(function() return pcall(position, 1) end, 5)
start.command("role.follow_focus 1")
local before = position(1)
story.hold("D", 2)
seconds(1)
assert(position(1) > before + 0.5, "Brask follows")

-- A door of this level, a dialogue choice unlocked with its toast, the volumes and the panels shown.
start.command("teleport InnDoor")
wait_for(function() return story.near(position(101), story.x("InnDoor"), 0.6) end, 20)
story.settle()
start.command("dialogue.unlock 1031001")
wait_for(function() return shown("DialogueUnlockPanel") end, 5)
seconds(0.4)
screenshot("dialogue_unlocked")
start.command("setting.volume.effect 0.25")
start.command("setting.volume.background 0.5")
assert(story.near(bus_volume("bus:/Master/AllEffect/Effect"), 0.25) and
       story.near(bus_volume("bus:/Master/Background"), 0.5))
start.command("show-ui-list")
assert(logged("GamePanel"))

-- A talk, and a door of another level.
start.command("dialogue 1031101")
wait_for(function() return shown("DialogueSkins/DialoguePanel") end, 5)
seconds(0.5)
screenshot("talk")
for _ = 1, 40 do
    if not shown(talk.PANEL) then break end
    key(talk.choosing() and "Return" or "E")
    seconds(0.6)
end
story.settle()
start.command("teleport_1 1012 Door")
wait_for(function() return level() == 1012 end, 30)
story.settle()
screenshot("inn")
