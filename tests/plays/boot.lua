-- The first start writes the settings, in the system's language; the second keeps them.
local ENGLISH = 2

system_language("English")
seconds(3)
assert(logged("管理器初始化完毕!"))
assert(saved("SettingData"))
assert(language() == ENGLISH)
assert(input_enabled() and player_enabled())
assert(screen_size() == 1536)

restart()
system_language("ChineseSimplified")
seconds(1)
assert(language() == ENGLISH)

close_window()
assert(has_quit())
