-- The cove and the cellars under the headland in English, at 1280 x 720 and 1920 x 1080.
system_language("English")
require("lib.cellar").every_size()
