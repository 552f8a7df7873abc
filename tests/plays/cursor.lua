-- The cursor goes with the mouse, hides from a pad, and can be steered from the keyboard.
local CURSOR = "Arrow(Clone)"

local function tip_x()
    return position(CURSOR) * 432 + 768   -- a world unit of the UI is half the screen's height
end

seconds(1)
mouse_move(900, 500)
assert(active(CURSOR) and math.abs(tip_x() - 900) < 1)
screenshot("cursor")

plug("PS")
pad("Up")
assert(input_mode() == "PS4" and not active(CURSOR))
plug("Xbox")
pad("Up")
assert(input_mode() == "Xbox")

key_down("J")
seconds(1)
key_up("J")
assert(input_mode() == "KeyboardMouse" and active(CURSOR))
assert(math.abs(tip_x() - 400) < 20)

mouse_move(1000, 300)
assert(math.abs(tip_x() - 1000) < 1)
