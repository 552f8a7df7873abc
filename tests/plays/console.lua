-- Holding F9 opens the way to the console, which completes, runs and rejects commands.
local start = require("lib.start")
local BUS = "bus:/Master/Background"

local function line() return text("ConsolePanel/Input") end
local function echoed(what) return text("ConsolePanel/Log"):find(what, 1, true) end

start.past_consent()
key("Backquote")
assert(not shown("ConsolePanel"))
start.unlock_console()
key("Backquote")
frames(2)
assert(shown("ConsolePanel") and echoed("Console  > 加载命令:Help-命令帮助"))

type_text("SETT")
key("Tab")
key("Tab")
assert(line() == "setting.volume.background")
assert(text("ConsolePanel/Description"):find("float value"))
screenshot("completing")
key("Escape")
assert(line() == "SETT")
key_down("LeftShift")
key("Tab")
key_up("LeftShift")
type_text(" 0.25")
key("Return")
assert(bus_volume(BUS) == 0.25 and line() == "")

type_text("nonsense")
key("Return")
assert(echoed("Command  > 无效命令  -  nonsense"))

expect_error("takes at most 1 words")
key("Up")
key("Up")
type_text(" 1")
key("Return")
assert(line() == "setting.volume.background 0.25 1", "a failed line stays")
key_down("LeftControl")
key("Backspace")
key("Backspace")
key_up("LeftControl")
expect_error("'loud' is no float")
type_text("loud")
key("Return")
assert(bus_volume(BUS) == 0)

type_text("Help")
for _ = 1, 20 do key("Return") end
assert(log_count("Help-命令帮助") == 21, "Return alone repeats the command")
screenshot("scrolled")
key("Backquote")
assert(not shown("ConsolePanel") and input_enabled())
