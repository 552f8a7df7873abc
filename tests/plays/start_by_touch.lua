-- phone: in Chinese, the start screen bids a tap, as a phone has no keys, and a tap anywhere on it
-- opens the menu.
system_language("ChineseSimplified")
wait_for(function() return shown("FCM/FCM_YS") and input_enabled() end, 20)
touch("FCM/FCM_YS/Agree")
wait_for(function() return shown("StartPanel") and input_enabled() end)
seconds(2)
assert(active("StartPanel/AnyKey/Tap") and not active("StartPanel/AnyKey/Keys"))
assert(text("StartPanel/AnyKey/Tap") == "轻触屏幕", text("StartPanel/AnyKey/Tap"))
screenshot("tap_the_screen")

local width, height = screen_size()
touch(width * 0.8, height * 0.7)
wait_for(function() return active("StartPanel/Menu/NewGame") and input_enabled() end, 5)
assert(not active("StartPanel/AnyKey"))
