-- By a pad, the lion safe on the breakwater opens with the focus on the left end of its row, and
-- the pad's right steps along the row to its right end, one button at a time.
local chapter = require("lib.chapter")

local SAFE = "LighthouseSafe"

local function focused_x()
    return (screen_position(focused()))
end

system_language("English")
for _, step in ipairs({"new_game", "quay", "inn", "lever", "bridge", "door"}) do
    chapter[step](chapter.PAD)
end
chapter.operate(chapter.PAD, "LionSafe")
wait_for(function() return shown(SAFE) and input_enabled() end, 10)
seconds(0.8)
screenshot("opened")
assert(focused() == SAFE .. "/C", "the safe opens on " .. focused())
for _ = 1, 5 do
    local from = focused_x()
    pad("Right")
    frames(4)
    assert(focused_x() > from, "right went left, to " .. focused())
end
assert(focused() == SAFE .. "/E", "the row ends at " .. focused())
pad("East")
wait_for(function() return not shown(SAFE) end, 5)
