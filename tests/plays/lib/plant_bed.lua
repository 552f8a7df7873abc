-- The Workshop's plant bed in the yard, through the hall's last door: the sack of tools and seed,
-- the seed tray that fills again, the bed's two boxes (sown, watered, dug up with the trowel, cut),
-- the standpipe, the board that says what to try, and the gate back to the hall. The gardener is
-- walked and the bag worked as in the glasshouse.
local glasshouse = require("lib.glasshouse")
local story = require("lib.story")

local bed = {
    YARD = 1041,
    -- The sack gives, in this order: the can, the trowel and the bean seed; the tray cress seed.
    CAN = 0, TROWEL = 1, BEANS = 2, CRESS = 3,
    BOARD = {
        English = "Sow a seed",
        ChineseSimplified = "种下种子",
    },
}
local BAG = glasshouse.BAG
local cell, count, equip, use = glasshouse.cell, glasshouse.count, glasshouse.equip, glasshouse.use
local walk_to, hint, still = glasshouse.walk_to, glasshouse.hint, glasshouse.hold_until_still

local function shot(name)
    screenshot(name .. glasshouse.size)
end

--- From the hall's first door along to the last, and through it.
function bed.into_the_yard()
    story.walk_to("YardDoor")
    seconds(0.6)
    shot("yard_door")
    key("E")
    wait_for(function() return level() == bed.YARD and not shown("TransitionPanel") end, 30)
    wait_for(function() return input_enabled() end, 10)
    seconds(0.5)
end

--- The board's words come up by themselves on the first visit.
--- Waits for the board's words to be written out, and reads them on.
local function read_on(language, name)
    wait_for(function() return shown("SubtitlePanel") end, 10)
    wait_for(function() return active("SubtitlePanel/Next") end, 15)
    seconds(0.3)
    local words = text("SubtitlePanel")
    assert(words:find(bed.BOARD[language], 1, true), words)
    shot(name)
    key("E")
    wait_for(function() return not shown("SubtitlePanel") and input_enabled() end, 10)
    seconds(0.3)
end

function bed.board_on_arrival(language)
    read_on(language, "yard_arrival")
end

function bed.pick_up_sack()
    still("W")
    assert(hint("Sack", "PickUp"), "the sack's hint")
    use()
    assert(not exists("Sack"), "the sack is picked up")
    still("S")
end

--- Puts the bean seed, the can and the trowel on the first three places of the bar.
function bed.stock_the_bar()
    glasshouse.open_bag()
    assert(glasshouse.filled() == ":3/30", glasshouse.filled())
    assert(count(bed.TROWEL) == "x1")
    click(cell(bed.TROWEL))
    seconds(0.3)
    shot("bag_trowel")
    click(cell(20))
    seconds(0.3)
    equip(bed.BEANS, 0)
    equip(bed.CAN, 1)
    equip(bed.TROWEL, 2)
    glasshouse.close_bag()
end

--- Against the box of the bed, or the pipe, at that x, from the row below.
local function up_to(x)
    still("S")
    walk_to(x, "up")
end

--- Sows the bean in the first box, fills the can twice at the pipe, waters the box, and digs the
--- bean up again with the trowel.
function bed.sow_water_and_dig()
    key("1")
    up_to(2.0)
    assert(hint("Bed/Box1", "Plant"))
    use()
    assert(exists("Bed/Box1/Plant/Bean(Clone)"), "the bean is sown")
    assert(count(bed.BEANS) == "x1")

    key("2")
    up_to(5.0)
    assert(hint("Pipe", "Fill"))
    use()
    seconds(2.2)
    use()   -- a full can fills again, and nothing is lost
    seconds(2.2)
    assert(not active("Pipe/Stream"))

    up_to(2.0)
    assert(hint("Bed/Box1", "Water"))
    use()
    seconds(1)
    key("3")
    seconds(0.2)
    assert(hint("Bed/Box1", "Dig"), "the trowel offers to dig")
    shot("dig")
    use()
    seconds(1)
    assert(not exists("Bed/Box1/Plant/Bean(Clone)"), "the bean is dug up")
end

--- The tray gives its cress seed on every pickup; sown in the second box, the cress is cut at once
--- with an empty place of the bar in hand.
function bed.tray_and_cress()
    still("S")
    walk_to(5.3)
    still("D")
    assert(hint("Tray", "PickUp"))
    use()
    assert(exists("Tray"), "the tray stays")
    use()
    glasshouse.open_bag()
    assert(count(bed.CRESS) == "x6", count(bed.CRESS))
    equip(bed.CRESS, 4)
    glasshouse.close_bag()
    key("5")
    up_to(3.0)
    assert(hint("Bed/Box2", "Plant"))
    use()
    assert(exists("Bed/Box2/Plant/Cress(Clone)"))
    key("6")
    seconds(0.2)
    assert(hint("Bed/Box2", "Harvest"))
    shot("bed")
    use()
    seconds(1.2)
    assert(not exists("Bed/Box2/Plant/Cress(Clone)"), "the cress is cut")
end

--- Reads the board again, from the gap between the bed and the pipe.
function bed.read_board(language)
    up_to(4.0)
    seconds(0.3)
    key("E")
    read_on(language, "board")
end

--- Through the gate, back to the hall at the yard's door, where the roles walk again.
function bed.back_to_the_hall()
    still("S")
    walk_to(0.5)
    seconds(0.4)
    key("E")
    wait_for(function() return level() == story.HALL end, 30)
    story.settle()
    local door = position("YardDoor")
    assert(story.near(story.x(), door, 0.3), "back at the yard's door")
    local moved = story.hold("A", 0.5)
    assert(moved < -0.3, "the role walks again")
    shot("hall_again")
end

return bed
