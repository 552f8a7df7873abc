-- The first chapter with a restart after every save point: Continue resumes each time in the room
-- of the save, with what had been done still done, and the route goes on from there to the end.
local chapter = require("lib.chapter")
local story = require("lib.story")

local ROOM_OF = {
    [1011] = story.QUAY, [1012] = story.INN, [1013] = story.BREAKWATER, [1014] = story.BREAKWATER,
    [1015] = story.BREAKWATER, [1016] = chapter.LIGHTHOUSE, [1017] = chapter.LIGHTHOUSE,
    [1018] = chapter.LAMP_ROOM,
}
local saved = {}
local resumes = 0

local function continue_after(save_point)
    local line = "自动存档: [" .. save_point .. "]"
    saved[save_point] = (saved[save_point] or 0) + 1
    wait_for(function() return log_count(line) >= saved[save_point] end, 10)
    seconds(1)
    local items_before, states_before = items(story.MATCHES), {}
    for _, id in ipairs({story.BRASK_JOINED, story.WINCH_WORKED, story.DOOR_TRIED,
                         chapter.SAFE_OPEN, chapter.DOOR_UNLOCKED, chapter.GRATE_UP}) do
        states_before[id] = state(id)
    end

    restart()
    story.start_menu()
    assert(focused():match("Continue"), focused())
    key("Return")
    story.settle()
    resumes = resumes + 1
    screenshot("resumed_" .. resumes .. "_at_" .. save_point)
    assert(level() == ROOM_OF[save_point], save_point .. " resumed in level " .. level())
    assert(items(story.MATCHES) == items_before)
    for id, value in pairs(states_before) do
        assert(state(id) == value, "state " .. id .. " after " .. save_point)
    end
    -- A save after the restart would count again.
    saved = {}
end

system_language("English")
chapter.play(chapter.KEYS, continue_after)
