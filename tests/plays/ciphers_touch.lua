-- phone: the cipher gallery's spider lock by taps, in English: a wheel tapped the wrong way round,
-- the lock left half done and reopened, carried through a restart and solved; its key is taken and
-- the grille beyond it rises.
local chapter = require("lib.chapter")
local ciphers = require("lib.ciphers")
local locks = require("lib.locks")
local story = require("lib.story")

local SPIDER = ciphers.SPIDER
local TOUCH = chapter.TOUCH

local use = locks.use_by_touch

local function ready(panel) locks.ready(panel, 20) end

local close = locks.close_by_touch

--- Taps a wheel's digit in its window, which turns it back one.
local function turn_back(wheel, times)
    for _ = 1, times do
        local digits = ciphers.spider_digits()
        touch(SPIDER .. "/Lock/Wheels/W" .. wheel .. "/Strip/" .. digits:sub(wheel, wheel))
        seconds(0.8)
    end
end

system_language("English")
locks.to_the_hall()
use("CiphersDoor")
wait_for(function() return level() == ciphers.WING end, 20)
story.settle()
screenshot("gallery")

use("IronSpider")
ready(SPIDER)
screenshot("spider")
assert(ciphers.spider_digits() == "0000", ciphers.spider_digits())
turn_back(1, 1)
assert(ciphers.spider_digits() == "9000", "a tap turns a wheel back: " .. ciphers.spider_digits())
assert(not active(SPIDER .. "/Lock/Hollow"), "a wrong number opens nothing")
turn_back(1, 7)
turn_back(2, 3)
assert(ciphers.spider_digits() == "2700", ciphers.spider_digits())
screenshot("spider_half")
close(SPIDER)
use("IronSpider")
ready(SPIDER)
assert(ciphers.spider_digits() == "2700", "reopened as it was left: " .. ciphers.spider_digits())
close(SPIDER)

-- Saved and left by the tab menu, and continued in a new run.
locks.save_and_continue_by_touch(ciphers.WING)
assert(state(ciphers.SPIDER_UP) == 0)
use("IronSpider")
ready(SPIDER)
assert(ciphers.spider_digits() == "2700", "kept through a restart: " .. ciphers.spider_digits())
turn_back(3, 9)
turn_back(4, 5)
seconds(1.5)
screenshot("spider_open")
assert(active(SPIDER .. "/Lock/Hollow"), "the spider's back opens on its key")
touch(SPIDER .. "/Lock/Hollow/Key")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.6)
screenshot("spider_key")
touch("ItemTipsPanel/Footer/Close")
wait_for(function() return not shown(SPIDER) end, 10)
assert(items(ciphers.KEY) == 1, "the winding key is taken")
assert(story.caption("SpiderSolved"):find("grille rises", 1, true))
assert(state(ciphers.SPIDER_UP) == 1)
story.settle()
screenshot("grille_up")
TOUCH.walk_to(4.4)
assert(story.x() > 4.2, "the way on is open")
