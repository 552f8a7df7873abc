-- The gallery's window onto the sea, in English: walking past it, its far layers slide against the
-- near ones, each by its own share of the view's travel; held still at its lever, the view is flat.
local gallery = require("lib.gallery")
local story = require("lib.story")

begin(gallery.LEVEL)
story.settle()
assert(text("DepthBay/Sign/Face/Label") == "Parallax")
gallery.parallax("parallax")

-- Held still, it stays so after a walk to the hall and back, as its lever says.
story.walk_to(19.6)
story.operate("DepthBay/Lever")
story.settle()
key("LeftShift")
story.walk_to("Door")
story.go_through("Door", 1021)
story.settle()
story.walk_to("GalleryDoor")
story.go_through("GalleryDoor", gallery.LEVEL)
story.settle()
local function far() return (position("DepthBay/Window/Depths/Heavens")) - (position("DepthBay/Window")) end
story.walk_to(19.6)
local left = far()
story.walk_to(21.4)
assert(math.abs(far() - left) < 1e-4, "the view moves again after coming back")
story.walk_to("DepthBay/Lever")
story.operate("DepthBay/Lever")
story.settle()
story.walk_to(19.6)
left = far()
story.walk_to(21.4)
assert(far() - left > 0.5, "let go after coming back, it moves again")
screenshot("parallax_after_coming_back")
