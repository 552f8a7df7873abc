-- The Workshop's push-box room by a PlayStation pad, in Chinese, at 1280 x 720 and then at
-- 1920 x 1080: down the townsfolk's cellar steps, the notice read, the statue and the barrel pushed
-- onto the two slabs, the roles switched by the shoulder in the middle of a push, the statue taken
-- off and put back, one role caught by the crab and the room begun again, the crab turned by its
-- bell, and the steps back up.
local boxes = require("lib.workshop_boxes")
local cellar = require("lib.cellar")

system_language("ChineseSimplified")
cellar.way = cellar.PAD
boxes.every_size(function(first)
    boxes.into_the_folk_room(first)
    plug("PS")
    boxes.down_the_steps(true)
    assert(boxes.as_set_up(), "the room stands as it was set up")
    boxes.shot("room")
    boxes.read_the_notice("木桶只有布拉斯克")

    -- The barrel is too heavy for Velmor.
    assert(math.abs(boxes.lean_on_the_barrel()) < 0.05, "Velmor moved the barrel")
    boxes.shot("barrel_refused")

    -- The shoulder switches roles while the stick still leans on the statue: Velmor stops where
    -- she is, and the statue with her.
    cellar.go(1.9, -3.6)
    cellar.way.hold("right")
    wait_for(function() return cellar.where("Rooms/Statue") > 3.4 end, 5)
    cellar.switch()
    seconds(0.7)
    assert(box_role() == "Brask", box_role())
    local statue = cellar.where("Rooms/Statue")
    seconds(0.5)
    cellar.way.release()
    assert(math.abs(cellar.where("Rooms/Statue") - statue) < 0.02, "the statue stopped with Velmor")
    boxes.shot("switched_mid_push")

    -- Brask pushes the statue on, and the barrel after it.
    cellar.go(cellar.where("Rooms/Statue") - 0.7, -3.6)
    cellar.push("right", 5.2, "Rooms/Statue")
    assert(boxes.lit("SlabA") and not boxes.gate_open())
    boxes.barrel_onto_its_slab()
    boxes.shot("gate_raised")
    boxes.statue_off_and_on()

    boxes.through_the_gate()
    boxes.shot("crab_room")
    boxes.caught()
    cellar.way.yes()
    wait_for(function() return shown("TransitionPanel") end, 5)
    cellar.enter()
    assert(boxes.as_set_up(), "the room begins again as it was set up")

    boxes.raise_the_gate()
    boxes.through_the_gate()
    boxes.bell_turns_the_crab()
    boxes.shot("crab_turned")
    boxes.to_the_steps_up()
    boxes.up_into_the_folk_room(true)
end)
