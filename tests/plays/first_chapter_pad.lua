-- The first chapter from a first start to the credits by a pad alone, in Chinese.
local chapter = require("lib.chapter")

system_language("ChineseSimplified")
chapter.play(chapter.PAD)
assert(input_mode() == "PS4")
