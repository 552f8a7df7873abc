-- Two pop-ups share one dim mask. Only the upper hears keys, and it hands the focus back.
local confirm = require("lib.confirm")

system_language("English")
window(1280, 720)
confirm.start()
confirm.open()
assert(text("ConfirmPanel/Yes") == "Yes")
key("Left")
seconds(0.3)
screenshot("lower")

confirm.open("DeleteArchivePanel")
assert(exists("Layer-15/Mask") and not exists("Layer-20/Mask"))
assert(not pcall(click, "ConfirmPanel/Yes"), "the lower box is covered")
key("Left")
screenshot("upper")
key("Escape")
confirm.settle()
assert(not shown("DeleteArchivePanel") and shown("ConfirmPanel"))
assert(focused() == "ConfirmPanel/Yes" and active("Layer-15/Mask"))

confirm.closes(true, function() key("E") end)
assert(not active("Layer-15/Mask"))
