-- Every menu by the mouse alone.
local tour = require("lib.tour")

system_language("English")
tour({hidden = "Hidden", large = "Large (95%)"})
