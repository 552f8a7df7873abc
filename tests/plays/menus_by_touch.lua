-- phone: every menu by a finger alone.
local tour = require("lib.tour")

system_language("ChineseSimplified")
tour({hidden = "隐藏", large = "大（95%）"})
