-- The small screens in English, on a picture of 1280 x 720.
system_language("English")
window(1600, 900)
require("lib.small_screens")()
