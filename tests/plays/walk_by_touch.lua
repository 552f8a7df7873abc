-- phone: the HUD's stick walks, its run key toggles, and its hand uses a thing.
local story = require("lib.story")

system_language("ChineseSimplified")
begin(story.QUAY)
story.settle()
screenshot("hud")

--- Pushes the stick to one side for a while, and gives the distance covered.
local function push_stick(dx, duration)
    local x, y = screen_position("GamePanel/Touch/Stick")
    local from = story.x()
    touch_down(x, y)
    touch_move(x + dx, y)
    seconds(duration)
    touch_up()
    frames(3)
    return story.x() - from
end

local walked = push_stick(80, 1)
assert(walked > 0.3, walked)
screenshot("walking")

touch("GamePanel/Touch/Walk")
frames(3)
assert(active("GamePanel/Touch/Run") and not active("GamePanel/Touch/Walk"))
local ran = push_stick(80, 1)
assert(ran > walked * 1.3, ran .. " against " .. walked)
touch("GamePanel/Touch/Run")
frames(3)
assert(active("GamePanel/Touch/Walk"))

-- The board lies behind the matches' prompt, so step past them.
story.walk_to("NoticeBoard")
story.walk_to(story.x() - 0.2)
seconds(1)
touch("GamePanel/Touch/Use")
assert(story.caption("Notice"):match("七条船"))
screenshot("used")
story.settle()
assert(input_enabled())
