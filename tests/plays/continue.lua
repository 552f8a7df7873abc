-- After a restart, Continue resumes at the last save point with everything as it was.
local story = require("lib.story")
local near, x, BRASK, VELMOR = story.near, story.x, story.BRASK, story.VELMOR

system_language("ChineseSimplified")
story.new_game()
story.take_matches()
story.fetch_brask()
story.free_winch()
story.switch_to(BRASK)
story.use("Lever")
assert(saves()[#saves()].save_point == 1012)
local was = {}
for _, role in ipairs({BRASK, VELMOR}) do
    was[role] = {x = x(role), facing = facing(role)}
end
assert(was[VELMOR].facing == -1, "a facing that is not the default is worth checking")
story.walk_to(3)   -- This is not saved.

restart()
story.start_menu()
assert(focused():match("Continue"), focused())
key("Return")
wait_for(function() return shown("LoadingTips") end)
seconds(2)
screenshot("loading")
story.settle()
screenshot("resumed")

assert(level() == story.INN and focus_role() == BRASK and playing("event:/BGM/Indoors"))
for role, saved in pairs(was) do
    assert(near(x(role), saved.x, 0.06) and facing(role) == saved.facing, "role " .. role)
end
assert(state(story.BRASK_JOINED) == 1 and state(story.WINCH_WORKED) == 1)
assert(not active("LockBox/View"), "the winch's lock is back on it")

-- The lever is spent, Velmor still follows, and the matches are still Velmor's.
key("E")
frames(5)
assert(player_enabled())
story.go_through("Door", story.QUAY)
assert(items(story.MATCHES) == 0 and not active("Matches"))
story.switch_to(VELMOR)
assert(items(story.MATCHES) == 1)
story.operate("NoticeBoard")
assert(story.caption("Notice"):match("七条船"))
screenshot("chinese")
