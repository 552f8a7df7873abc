-- Chapter 101 from end to end: doors, the companion, switching, and a lever that works elsewhere.
local chapter = require("lib.chapter")
local story = require("lib.story")
local near, x, BRASK, VELMOR = story.near, story.x, story.BRASK, story.VELMOR
local function is_together() return near(x(BRASK), x(VELMOR), 0.65) end

system_language("English")
story.new_game()
story.take_matches()

-- The raised bridge bars the way.
story.go_through("ToBreakwater", story.BREAKWATER)
story.hold("D", 5)
story.caption("Raised")
screenshot("bridge_up")
story.settle()
story.hold("D", 3)
assert(x() < x("Footbridge/Barrier"))

-- The quay is as it was left.
story.go_through("ToQuay", story.QUAY)
assert(near(x(), x("ToBreakwater")))
assert(not active("Matches") and items(story.MATCHES) == 1)
assert(log_count("The light is out") == 1)

-- Brask stays where he is until he is asked.
story.go_through("InnDoor", story.INN)
assert(playing("event:/BGM/Indoors") and not playing("event:/SFX/Waves"))
screenshot("inn")
local waiting_at = x(BRASK)
key("C")
story.settle()
assert(focus_role() == VELMOR)
story.operate(waiting_at - 0.4)
assert(x(BRASK) == waiting_at)
story.caption("Answer")
screenshot("meeting")
story.settle()
assert(state(story.BRASK_JOINED) == 1)

-- Only he can move the lever, and only once Hedda's lock on the winch is open.
story.operate("Lever")
story.caption("Stiff")
story.settle()
assert(state(story.WINCH_WORKED) == 0 and is_together())
story.switch_to(BRASK)
story.operate(x("Lever") - 0.2)
assert(story.caption("Locked"):find("board over it", 1, true))
screenshot("winch_locked")
story.settle()
assert(state(story.WINCH_WORKED) == 0)
story.free_winch()
story.operate(x("Lever") - 0.2)
seconds(1.8)
screenshot("lever")
story.settle()
assert(state(story.WINCH_WORKED) == 1)

-- Whoever is not led follows, through doors too.
story.walk_to(2)
seconds(1)
assert(is_together())
story.go_through("Door", story.QUAY)
story.switch_to(VELMOR)
story.walk_to(1)
key_down("D")
seconds(0.9)
screenshot("quay")
key_up("D")
story.go_through("ToBreakwater", story.BREAKWATER)
assert(is_together())

key_down("D")
wait_for(function() return not input_enabled() end)
key_up("D")
seconds(1)
screenshot("bridge_lowering")
story.settle()
story.walk_to(0.2)
screenshot("crossing")
-- The sluice past the footbridge is let down first, or the quay beyond stays awash.
chapter.sluice(chapter.KEYS)
story.operate("LighthouseDoor")
story.caption("Keeper")
screenshot("lighthouse")
story.settle()
assert(state(story.DOOR_TRIED) == 1 and is_together())

-- The bridge stays down.
story.go_through("ToQuay", story.QUAY)
story.go_through("ToBreakwater", story.BREAKWATER)
story.walk_to(1)
