-- The gallery's camera filters, stepped through one by one by their lever and back to none, and
-- the bent card beside the far wall, bent and let go; in English.
local story = require("lib.story")

local GALLERY = 1040
local FILTERS = {"haze", "rush", "split", "soft", "pixels", "water", "rays"}

local function to_the_gallery()
    story.begin_in_workshop()
    story.walk_to("GalleryDoor")
    story.go_through("GalleryDoor", GALLERY)
    story.settle()
end

local function pull(lever)
    story.operate(lever)
    story.settle()
end

system_language("English")
to_the_gallery()
story.walk_to("Filters/Lever")
seconds(0.5)
screenshot("filters_none")
for _, filter in ipairs(FILTERS) do
    pull("Filters/Lever")
    assert(active("Filters/Plaque/Face/" .. filter:gsub("^%l", string.upper)), filter .. " is named")
    screenshot("filters_" .. filter)
end
pull("Filters/Lever")
assert(active("Filters/Plaque/Face/Label"), "the plaque says none again")
screenshot("filters_off")

story.walk_to("Cards/Lever")
seconds(0.5)
screenshot("card_flat")
pull("Cards/Lever")
seconds(0.8)
screenshot("card_bent")
pull("Cards/Lever")
seconds(0.5)
screenshot("card_flat_again")
