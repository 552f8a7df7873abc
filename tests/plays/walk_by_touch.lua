-- phone: the HUD's stick walks, its run key toggles, and its hand uses a thing.
local story = require("lib.story")

system_language("ChineseSimplified")
begin(story.QUAY)
story.settle()
screenshot("hud")
