-- A first start goes from the splash to the consent notice, until that is accepted.
local NOTICE = "FCM/FCM_YS"

local function launch(name)
    seconds(1)
    assert(shown("SoundPanel") and not shown(NOTICE))
    screenshot(name .. "_splash")
    wait_for(function() return not exists("SoundPanel") end)
    seconds(0.5)
end

system_language("English")
window(1600, 900)
launch("english")
screenshot("english_consent")
click(NOTICE .. "/Policy")
assert(opened_urls()[1]:match("^https://") and shown(NOTICE))
click(NOTICE .. "/Quit")
assert(has_quit())

restart()
launch("again")
assert(shown(NOTICE), "refusing is not remembered")
plug("PS")
pad("South")
frames(3)
assert(not shown(NOTICE))

restart()
launch("agreed")
assert(not shown(NOTICE))
