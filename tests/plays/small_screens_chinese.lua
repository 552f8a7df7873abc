-- The small screens in Chinese, on a picture of 1920 x 1080.
system_language("ChineseSimplified")
window(2400, 1350)
require("lib.small_screens")()
