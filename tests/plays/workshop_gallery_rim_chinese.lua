-- The rim-lit lamp's and the fading wall's signs and levers in Chinese.
local story = require("lib.story")

system_language("ChineseSimplified")
begin(1040)
story.settle()
story.walk_to(1.75)
seconds(0.8)
assert(text("RimBay/Sign/Face/Label") == "边缘光")
screenshot("rim_lever_prompt")
story.walk_to(15.35)
seconds(0.8)
assert(text("FadeBay/Sign/Face/Label") == "渐隐墙")
screenshot("wall_lever_prompt")
