-- The gallery's window onto the sea, in Chinese: its sign and its lever's words, and the layers
-- moving in depth, held still and let go.
local gallery = require("lib.gallery")
local story = require("lib.story")

system_language("ChineseSimplified")
begin(gallery.LEVEL)
story.settle()
assert(text("DepthBay/Sign/Face/Label") == "视差")
gallery.parallax("parallax_chinese")
