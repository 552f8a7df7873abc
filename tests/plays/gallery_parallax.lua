-- The gallery's window onto the sea, in English: walking past it, its far layers slide against the
-- near ones, each by its own share of the view's travel; held still at its lever, the view is flat.
local gallery = require("lib.gallery")
local story = require("lib.story")

begin(gallery.LEVEL)
story.settle()
assert(text("DepthBay/Sign/Face/Label") == "Parallax")
gallery.parallax("parallax")
