-- The Workshop's push-box room by keyboard and mouse, in English, at 1280 x 720 and then at
-- 1920 x 1080: down the townsfolk's cellar steps, the notice read, the barrel refused to Velmor, the
-- statue pushed against a wall and put back, the statue and the barrel pushed onto the two slabs so
-- that the gate rises, the statue taken off again, which lowers it, one role caught by the crab and
-- the room begun again, the crab turned by its bell, and the steps back up into the townsfolk's
-- room.
local boxes = require("lib.workshop_boxes")
local cellar = require("lib.cellar")

system_language("English")
boxes.every_size(function(first)
    boxes.into_the_folk_room(first)
    boxes.down_the_steps()
    assert(boxes.as_set_up(), "the room stands as it was set up")
    assert(active(boxes.HUD .. "/Roles/Switch"), "the roles may switch")
    boxes.shot("room")
    boxes.read_the_notice("both slabs")
    boxes.history_and_archives()

    -- The barrel is too heavy for Velmor: she leans on it and it stays.
    assert(math.abs(boxes.lean_on_the_barrel()) < 0.05, "Velmor moved the barrel")
    boxes.shot("barrel_refused")
    -- The statue pushed against the south wall could never reach its slab: the steps put it back.
    boxes.into_a_corner_and_back()

    boxes.statue_onto_its_slab()
    boxes.shot("statue_on_slab")
    -- The switch under the portraits, by the mouse.
    click(boxes.HUD .. "/Roles/Switch")
    seconds(0.7)
    assert(box_role() == "Brask", box_role())
    boxes.barrel_onto_its_slab()
    boxes.shot("gate_raised")
    boxes.statue_off_and_on()
    boxes.shot("gate_raised_again")

    -- Into the crab's room, and into its sight.
    boxes.through_the_gate()
    boxes.shot("crab_room")
    boxes.caught()
    click("ConfirmPanel/Frame/Answers/Yes")
    wait_for(function() return shown("TransitionPanel") end, 5)
    cellar.enter()
    assert(boxes.as_set_up(), "the room begins again as it was set up")
    boxes.shot("begun_again")

    boxes.raise_the_gate()
    boxes.through_the_gate()
    boxes.bell_turns_the_crab()
    boxes.shot("crab_turned")
    boxes.to_the_steps_up()
    boxes.up_into_the_folk_room()
end)
