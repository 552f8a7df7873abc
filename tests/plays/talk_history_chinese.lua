-- By a PlayStation pad, in Chinese: on the quay the net-mender's bubble keeps quiet while she talks
-- with Velmor, the history opens by the stick press in the middle of the talk with her name on her
-- lines, and her chatter comes back once the talk is over. Spoken to again, she only points on.
local story = require("lib.story")
local talk = require("lib.talk")

local BUBBLE = "NetMender/Bubble/Face/Body"

--- Waits for a line, then for it to be typed, and goes on.
local function read_on(words)
    talk.read(words)
    pad("South")
end

system_language("ChineseSimplified")
begin(story.QUAY)
plug("PS")
story.settle()

story.stick_to(2.75)
wait_for(function() return active(BUBBLE) end, 15)
seconds(0.3)
screenshot("bubble")
pad("South")
wait_for(function() return talk.open() and input_enabled() end, 10)
assert(not active(BUBBLE), "the bubble hushes while a talk is shown")
talk.read("码头上转")
assert(talk.name("Npc") == "玛丽特", talk.name("Npc"))
screenshot("talk")
pad("South")
talk.read("守塔人")

pad("RightStickPress")
talk.history_open()
assert(talk.history_first() == "玛丽特 :  是维尔莫啊。这么晚了还在码头上转？", talk.history_first())
assert(not active(BUBBLE))
screenshot("history")
pad("RightStickPress")
talk.history_closed()
assert(shown(talk.PANEL))

pad("South")
read_on("防波堤")
talk.wait_line("这就去")
seconds(3)
assert(not active(BUBBLE), "still quiet to the last line")
pad("South")
talk.over()
wait_for(function() return active(BUBBLE) end, 15)
screenshot("bubble_again")
assert(input_enabled() and player_enabled())

seconds(0.6)
pad("South")
wait_for(function() return talk.open() and input_enabled() end, 10)
assert(talk.line():match("^通往防波堤的栈桥还吊着呢"), talk.line())
seconds(3)
screenshot("again")
talk.over()
