-- The first chapter from a first start to the credits by a pad alone, in Chinese. The keys that the
-- way teaches are the pad's.
local chapter = require("lib.chapter")

local ARCHIVES_KEY = "Lines/ArchivesKey/Card"

system_language("ChineseSimplified")
chapter.play(chapter.PAD, function(save_point)
    if save_point == 1011 then
        wait_for(function() return active(ARCHIVES_KEY) end, 5)
        assert(sprite(ARCHIVES_KEY .. "/Body/Keys/First") == "PsRightShoulder")
        assert(text(ARCHIVES_KEY .. "/Body/Line"):match("^档案"))
        assert(sprite("GamePanel/Tips/Tips0/Run/Glyph") == "PadLeftStickPress")
        screenshot("archives_key")
    end
end)
assert(input_mode() == "PS4")
