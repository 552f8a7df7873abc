-- The gallery's bays of dust, fog, the pool and the sand, by keyboard and mouse: each effect
-- seen, switched off at its lever, seen gone, and switched on again.
local story = require("lib.story")

begin(1040)
story.settle()

--- Pulls a bay's lever, and checks the effect and its state.
local function pull(lever, effect, id, on)
    story.operate(lever)
    story.settle()
    assert(state(id) == (on and 0 or 1), lever .. " left the state at " .. tostring(state(id)))
    assert(active(effect) == on, effect .. (on and " is off" or " is still on"))
end

--- Runs, with the run key toggled on, to an x.
local function run_to(x)
    key("LeftShift")
    story.walk_to(x)
    key("LeftShift")
end

-- Dust: running across the dusty boards, then walking back.
story.walk_to(5.3)
key("LeftShift")
key_down("D")
wait_for(function() return story.x() > 6.7 end, 10)
screenshot("dust_running")
key_up("D")
key("LeftShift")
frames(3)
key_down("A")
wait_for(function() return story.x() < 6.3 end, 10)
screenshot("dust_walking")
key_up("A")
pull("DustLever", "Dust", 1075301, false)
story.walk_to(7.0)
screenshot("dust_off")
pull("DustLever", "Dust", 1075301, true)

-- Fog: Velmor walks into it, and it thins round him.
story.walk_to(8.5)
seconds(1.5)
assert(exists("101:Velmor(Clone)/FogHalo(Clone)"), "Velmor carries no halo for the fog")
screenshot("fog_round_velmor")
pull("FogLever", "Fog", 1075302, false)
story.walk_to(8.5)
screenshot("fog_off")
pull("FogLever", "Fog", 1075302, true)
story.walk_to(8.5)
seconds(1.5)
screenshot("fog_on_again")

-- The pool: wading in splashes, the floats bob and are pushed, and climbing out drips.
story.walk_to(10.3)
frames(6)
screenshot("pool_splash")
seconds(1.0)
story.walk_to(10.9)
seconds(0.4)
screenshot("pool_wading")
run_to(11.8)
frames(8)
screenshot("pool_drip")
pull("PoolLever", "Pool/Water", 1075303, false)
screenshot("pool_off")
pull("PoolLever", "Pool/Water", 1075303, true)
seconds(1)
screenshot("pool_on_again")

-- The sand: poured with the mouse into the tray over the screen.
story.walk_to(12.3)
mouse_move(960, 700)
mouse_down()
seconds(5)
mouse_move(760, 700)
seconds(4)
mouse_up()
seconds(6)
screenshot("sand_poured")
mouse_move(960, 540)
pull("SandLever", "SandTray", 1075304, false)
screenshot("sand_off")
pull("SandLever", "SandTray", 1075304, true)
screenshot("sand_on_again")
