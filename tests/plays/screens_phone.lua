-- phone: every screen and room on the phone's own layout, in English, at 1280 x 720.
system_language("English")
local screens = require("lib.screens")
window(1600, 900)
screens.tour({name = "phone"})
