-- The gallery's bays of dust, fog, the pool and the sand, by keyboard and mouse: each effect
-- seen, switched off at its lever, seen gone, and switched on again.
local gallery = require("lib.gallery")
local story = require("lib.story")

begin(gallery.LEVEL)
story.settle()
gallery.dust("dust")
gallery.dust_off_and_on()
gallery.fog()
gallery.pool()
gallery.sand()
