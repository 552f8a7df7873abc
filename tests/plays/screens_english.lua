-- Every screen and room in English, at 1280 x 720, 1920 x 1080 and a window of 4:3.
system_language("English")
require("lib.screens").every_size()
