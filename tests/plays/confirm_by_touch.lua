-- phone: a tap answers the confirm box, which shows no key that a phone lacks.
local confirm = require("lib.confirm")

system_language("ChineseSimplified")
confirm.start()
for _, answer in ipairs({"Yes", "No"}) do
    confirm.open()
    assert(sprite("ConfirmPanel/Choose/Glyph") == "PhoneTap")
    assert(not active("ConfirmPanel/Back"))
    screenshot("phone")
    confirm.closes(true, function() touch("ConfirmPanel/" .. answer) end)
end
