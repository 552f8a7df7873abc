-- The gallery of effects: its bays of dust, fog, the pool and the sand, each seen, switched off
-- at its lever, seen gone, and switched on again; and its flow graph, run at its lever.
local story = require("lib.story")

local gallery = {
    LEVEL = 1040,
    DUST = 1075301, FOG = 1075302, POOL = 1075303, SAND = 1075304,
    VELMOR_HALO = "101:Velmor(Clone)/FogHalo(Clone)",
    SLATE = "FlowBay/Graph/Bulb/Slate/Face/Label",
}

--- Pulls a bay's lever, and checks the effect and its state.
function gallery.pull(lever, effect, id, on)
    story.operate(lever)
    story.settle()
    assert(state(id) == (on and 0 or 1), lever .. " left the state at " .. tostring(state(id)))
    assert(active(effect) == on, effect .. (on and " is off" or " is still on"))
end

--- Runs with the focused role, the run key toggled on, across the dusty boards and back.
function gallery.dust(name)
    story.walk_to(5.3)
    key("LeftShift")
    key_down("D")
    wait_for(function() return story.x() > 6.7 end, 10)
    screenshot(name .. "_running")
    key_up("D")
    key("LeftShift")
    frames(3)
    key_down("A")
    wait_for(function() return story.x() < 6.3 end, 10)
    screenshot(name .. "_walking")
    key_up("A")
end

function gallery.dust_off_and_on()
    gallery.pull("DustLever", "Dust", gallery.DUST, false)
    key("LeftShift")
    story.walk_to(7.0)
    key("LeftShift")
    screenshot("dust_off")
    gallery.pull("DustLever", "Dust", gallery.DUST, true)
end

--- Velmor walks into the fog, and it thins round her.
function gallery.fog()
    story.walk_to(8.5)
    seconds(1.5)
    assert(exists(gallery.VELMOR_HALO), "Velmor carries no halo for the fog")
    screenshot("fog_round_velmor")
    gallery.pull("FogLever", "Fog", gallery.FOG, false)
    story.walk_to(8.5)
    screenshot("fog_off")
    gallery.pull("FogLever", "Fog", gallery.FOG, true)
    story.walk_to(8.5)
    seconds(1.5)
    screenshot("fog_on_again")
end

--- The key hints at the foot of the screen leave the pool's floor and the wader's feet in view.
local function clear_of_the_hints()
    local hints = screen_rect("GamePanel/Tips")
    local _, height = screen_size()
    local basin_depth = 0.15 * height / 2.2  -- of the basin below its middle, as the view shows it
    local _, basin = screen_position("Pool/Basin")
    local _, feet = screen_position(focus_role() == 1 and "1:Brask(Clone)" or "101:Velmor(Clone)")
    assert(basin - basin_depth > hints.top and feet > hints.top,
        "the key hints, up to " .. hints.top .. ", hide the pool's floor at " ..
        (basin - basin_depth) .. " or the feet at " .. feet)
end

--- Wading in splashes, the floats bob and are pushed, and climbing out drips.
function gallery.pool()
    story.walk_to(10.3)
    frames(6)
    screenshot("pool_splash")
    seconds(1.0)
    story.walk_to(10.9)
    seconds(0.4)
    clear_of_the_hints()
    screenshot("pool_wading")
    key("LeftShift")
    story.walk_to(11.8)
    key("LeftShift")
    frames(8)
    screenshot("pool_drip")
    gallery.pull("PoolLever", "Pool/Water", gallery.POOL, false)
    screenshot("pool_off")
    gallery.pull("PoolLever", "Pool/Water", gallery.POOL, true)
    seconds(1)
    screenshot("pool_on_again")
end

--- Pours sand with the mouse for a while, from a point of the screen that is given, as
--- screen_position gives it, from the bottom left.
local function pour(x, y, duration)
    local _, height = screen_size()
    mouse_move(x, height - y)
    mouse_down()
    seconds(duration)
    mouse_up()
end

--- The view rests on the tray while the player stands in the bay; sand poured into it heaps on
--- its floor, and stays when the player leaves.
function gallery.sand()
    story.walk_to(12.2)
    seconds(1.5)
    local x, y = screen_position("SandBay/Tray/Back")
    pour(x - 200, y + 120, 2.5)
    pour(x + 250, y + 160, 2)
    seconds(2.5)
    screenshot("sand_poured")
    assert(active("SandTray/Pour"), "the sand runs while the player is at the tray")
    gallery.pull("SandLever", "SandTray", gallery.SAND, false)
    screenshot("sand_off")
    gallery.pull("SandLever", "SandTray", gallery.SAND, true)
    story.walk_to(12.2)
    seconds(1)
    screenshot("sand_on_again")
    story.walk_to(14.0)
    seconds(1.5)
    assert(not active("SandTray/Pour") and active("SandTray/Grains"),
        "the sand rests in its tray once the player has gone on")
end

--- Runs the flow graph at its lever, and waits for its lamp.
function gallery.flow_graph()
    story.walk_to(18.0)
    assert(text(gallery.SLATE) == "?" and not active("FlowBay/Graph/Bulb/Lit"))
    story.operate("FlowBay/Lever")
    wait_for(function() return active("FlowBay/Graph/Start/Lit") end, 3)
    assert(not active("FlowBay/Graph/Wait/Lit"), "the nodes light in turn")
    screenshot("flow_start")
    wait_for(function() return active("FlowBay/Graph/Wait/Lit") end, 3)
    assert(not active("FlowBay/Graph/Add/Lit"))
    screenshot("flow_wait")
    wait_for(function() return active("FlowBay/Graph/Add/Lit") end, 3)
    assert(text(gallery.SLATE) == "?", "the sum reaches the lamp only when its node runs")
    wait_for(function() return active("FlowBay/Graph/Bulb/Lit") end, 3)
    assert(text(gallery.SLATE) == "5", "the lamp shows " .. text(gallery.SLATE))
    frames(6)
    screenshot("flow_lamp")
    wait_for(function() return logged("The flow graph has lit its lamp") end, 2)
end

--- How far each layer of the window's view stands from the window, across.
local function depths()
    local window = (position("DepthBay/Window"))
    local far = (position("DepthBay/Window/Depths/Heavens")) - window
    local near = (position("DepthBay/Window/Depths/Roads")) - window
    return far, near
end

--- Walks past the window both ways: deep, the sky slides with the view and the near swell less;
--- held still at the lever, nothing in the window moves; let go, it moves again.
function gallery.parallax(name)
    story.walk_to(19.6)
    seconds(0.5)
    local far, near = depths()
    screenshot(name .. "_left")
    story.walk_to(21.4)
    seconds(1)
    local far2, near2 = depths()
    screenshot(name .. "_right")
    assert(far2 - far > 0.5, "the sky keeps up with the view: " .. far .. " to " .. far2)
    assert(far2 - far > 1.8 * (near2 - near) and near2 > near, "the near swell lags behind the sky")

    story.operate("DepthBay/Lever")
    story.settle()
    far, near = depths()
    story.walk_to(19.6)
    seconds(1)
    far2, near2 = depths()
    screenshot(name .. "_flat")
    assert(math.abs(far2 - far) < 1e-4 and math.abs(near2 - near) < 1e-4,
        "held still, the view moved: " .. far .. " to " .. far2)

    story.operate("DepthBay/Lever")
    story.settle()
    story.walk_to(21.4)
    seconds(1)
    local far3 = depths()
    assert(far3 - far2 > 0.5, "let go, the sky moves with the view again")
    screenshot(name .. "_deep_again")
end

return gallery
