-- The cipher gallery's locks by the mouse, in English: each is opened from the level, failed,
-- left half done and reopened, carried through a restart and solved, and each opens its way on.
local ciphers = require("lib.ciphers")
local locks = require("lib.locks")
local story = require("lib.story")

local SPIDER = ciphers.SPIDER
local ready = locks.ready

local function close(panel)
    key("Escape")
    wait_for(function() return not shown(panel) and input_enabled() end, 10)
    story.settle()
end

--- Clicks a spider wheel's digit in its window, which turns it back one.
local function turn_back(wheel, times)
    for _ = 1, times do
        local digits = ciphers.spider_digits()
        local shown = digits:sub(wheel, wheel)
        click(SPIDER .. "/Lock/Wheels/W" .. wheel .. "/Strip/" .. shown)
        seconds(0.8)
    end
end

system_language("English")
ciphers.to_the_wing()
screenshot("gallery")

-- The painting says how many flies each web holds.
story.operate("Webs")
assert(story.caption("Webs"):find("Four webs", 1, true))
screenshot("webs")
story.settle()

-- The spider lock: a wrong try, then half done and put down.
story.operate("IronSpider")
ready(SPIDER)
screenshot("spider")
assert(ciphers.spider_digits() == "0000", ciphers.spider_digits())
turn_back(1, 1)
assert(ciphers.spider_digits() == "9000", "a click turns a wheel back: " .. ciphers.spider_digits())
turn_back(1, 7)
assert(ciphers.spider_digits() == "2000", ciphers.spider_digits())
turn_back(2, 3)
screenshot("spider_half")
assert(ciphers.spider_digits() == "2700", ciphers.spider_digits())
close(SPIDER)
story.operate("IronSpider")
ready(SPIDER)
assert(ciphers.spider_digits() == "2700", "reopened as it was left: " .. ciphers.spider_digits())
close(SPIDER)

-- Through a restart: the digits are kept.
locks.save_and_continue("English", ciphers.WING)
assert(state(ciphers.SPIDER_UP) == 0)
story.operate("IronSpider")
ready(SPIDER)
assert(ciphers.spider_digits() == "2700", "kept through a restart: " .. ciphers.spider_digits())
turn_back(3, 9)
turn_back(4, 5)
seconds(1.5)
screenshot("spider_open")
assert(active(SPIDER .. "/Lock/Hollow"), "the spider's back opens on its key")
click(SPIDER .. "/Lock/Hollow/Key")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.6)
screenshot("spider_key")
click("ItemTipsPanel/Footer/Close")
wait_for(function() return not shown(SPIDER) end, 10)
assert(items(ciphers.KEY) == 1, "the winding key is taken")
assert(story.caption("SpiderSolved"):find("grille rises", 1, true))
assert(state(ciphers.SPIDER_UP) == 1)
story.settle()
screenshot("spider_grille_up")
story.walk_to(4.4)
assert(story.x() > 4.2, "the way on is open")
