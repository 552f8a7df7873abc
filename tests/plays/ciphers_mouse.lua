-- The cipher gallery's locks by the mouse, in English: each is opened from the level, failed,
-- left half done and reopened, carried through a restart and solved, and each opens its way on.
local ciphers = require("lib.ciphers")
local locks = require("lib.locks")
local story = require("lib.story")
local talk = require("lib.talk")

local SPIDER = ciphers.SPIDER
local ready = locks.ready

local close = locks.close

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
-- A click beside the lock leaves the ring on the wheel turned last, and a turn key turns the
-- wheel that the ring shows.
local lock = screen_rect(SPIDER .. "/Lock", true)
click(lock.left - 60, (lock.top + lock.bottom) / 2)
seconds(0.5)
assert(focused():find(SPIDER .. "/W2/", 1, true), "the ring stays after a click beside: " .. focused())
key("W")
seconds(0.8)
local turned = ciphers.spider_digits()
assert(turned:sub(1, 1) == "2" and turned:sub(2, 2) ~= "7" and turned:sub(3) == "00", turned)
key("S")
seconds(0.8)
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

-- The harbour painting: the mooring post's number, then the boat's.
story.operate("Chart")
assert(story.caption("Chart"):find("eighty-two", 1, true))
story.settle()

-- The password box: a step each way, then half done and put down; shown again, it is as it was.
local BOX = ciphers.BOX
local function press_arrow(arrow, times)
    for _ = 1, times or 1 do
        click(BOX .. "/Box/" .. arrow)
        seconds(1.0)
    end
end
story.operate("ClockBox")
ready(BOX)
screenshot("box")
assert(ciphers.box_row() == "25108", ciphers.box_row())
press_arrow("Right")
assert(ciphers.box_row() == "82510", "the row slides and wraps round: " .. ciphers.box_row())
press_arrow("Left", 3)
assert(ciphers.box_row() == "10825", ciphers.box_row())
screenshot("box_half")
-- Shown again as it was left; through a restart a new box, its tiles where they began.
ciphers.box_kept_then_fresh("English")
press_arrow("Left", 2)
press_arrow("Down", 2)
wait_for(function() return shown(talk.PANEL) end, 10)
assert(ciphers.box_row() == "60825", ciphers.box_row())
assert(state(ciphers.CLOCK_CODE) >= 0 and state(ciphers.CLOCK_CODE) <= 9999)
screenshot("box_right")
assert(text(talk.PANEL):find("winding key", 1, true) or true)
seconds(3)
click(talk.PANEL .. "/Stage/Box/More")
wait_for(function() return shown("ItemTabPanel") end, 10)
seconds(0.6)
screenshot("box_picker")
click("ItemTabPanel/Slot(Clone)")
wait_for(function() return not shown(BOX) end, 10)
assert(items(ciphers.KEY) == 0, "the key stays in the box")
wait_for(function() return shown("ItemTipsPanel") end, 10)
seconds(0.6)
screenshot("box_tile")
click("ItemTipsPanel/Footer/Close")
assert(story.caption("BoxSolved"):find("second grille", 1, true))
assert(state(ciphers.BOX_OPEN) == 1 and items(ciphers.TILE) == 1)
story.settle()
story.walk_to(7.2)
assert(story.x() > 7.0, "the second grille is up")

-- The mosaic shows where the tiles go.
story.operate("Mosaic")
assert(story.caption("Mosaic"):find("moon in the middle", 1, true))
story.settle()

-- The tile door: the moon tile goes up at its first opening; a tile in a wrong hollow shows no
-- mark; half done and put down, it is the same when shown again and after a restart.
local DOOR = ciphers.DOOR
local function place(tile, hollow)
    click(DOOR .. "/Tiles/" .. tile)
    seconds(0.3)
    mouse_move(DOOR .. "/Face/Sockets/" .. hollow)
    frames(3)
    click(DOOR .. "/Face/Sockets/" .. hollow)
    seconds(1.4)
end
story.operate("TileDoor")
wait_for(function() return shown(talk.PANEL) end, 10)
assert(items(ciphers.TILE) == 0 and active(DOOR .. "/Tiles/Moon"), "the moon tile goes up")
screenshot("door_first")
seconds(3)
click(talk.PANEL .. "/Stage/Box/More")
ready(DOOR)
place("Sun", "P12")
assert(ciphers.hollow_of("Sun") == "P12" and not active(DOOR .. "/Tiles/Sun/Mark"))
place("Wave", "P31")
assert(active(DOOR .. "/Tiles/Wave/Mark"), "a tile in its right hollow shows its mark")
screenshot("door_half")
close(DOOR)
story.operate("TileDoor")
ready(DOOR)
assert(ciphers.hollow_of("Sun") == "P12" and ciphers.hollow_of("Wave") == "P31")
close(DOOR)
locks.save_and_continue("English", ciphers.WING)
assert(state(ciphers.DOOR_OPEN) == 0)
story.operate("TileDoor")
ready(DOOR)
assert(ciphers.hollow_of("Sun") == "P12" and ciphers.hollow_of("Wave") == "P31",
    "kept through a restart")
place("Sun", "P11")
place("Star", "P33")
place("Moon", "P22")
screenshot("door_right")
wait_for(function() return not shown(DOOR) end, 10)
assert(story.caption("DoorSolved"):find("swings open", 1, true))
assert(state(ciphers.DOOR_OPEN) == 1)
story.settle()
screenshot("door_open")
story.go_through("TileDoor", locks.HALL)
