-- By keyboard, in Chinese: the HUD's key tips follow what the role does, here taking a crate of
-- the Workshop's device room by its grip and letting it go.
local story = require("lib.story")
local DEVICES = 1022
local TIPS = "GamePanel/Tips/"

local function tips_shown(group)
    return active(TIPS .. group) and alpha(TIPS .. group) == 1
end

system_language("ChineseSimplified")
begin(DEVICES)
story.settle()
wait_for(function() return tips_shown("Tips0") end, 5)
assert(text(TIPS .. "Tips0/Use/Label") == "互动")

story.walk_to(story.x("Crate") - 0.3)
seconds(0.6)
key("E")
wait_for(function() return tips_shown("Tips4") end, 5)
assert(not active(TIPS .. "Tips0"))
assert(text(TIPS .. "Tips4/Move/Label") == "推或拉" and text(TIPS .. "Tips4/Use/Label") == "松手")
screenshot("holding")

key("E")
wait_for(function() return tips_shown("Tips0") end, 5)
assert(not active(TIPS .. "Tips4"))
screenshot("let_go")
