-- The gallery's bays of dust, fog, the pool and the sand in Chinese: dust under the running feet
-- of both roles, and each effect switched off at its lever and on again.
local gallery = require("lib.gallery")
local story = require("lib.story")

system_language("ChineseSimplified")
begin(gallery.LEVEL)
story.settle()
assert(text("DustLeverSign/Face/Label") == "扬尘")
gallery.dust("velmor_dust")
story.switch_to(story.BRASK)
gallery.dust("brask_dust")
gallery.dust_off_and_on()
story.switch_to(story.VELMOR)
gallery.fog()
gallery.pool()
assert(text("SandTray/Tip/Line") == "按住鼠标左键倒沙")
gallery.sand()
