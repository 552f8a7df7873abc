-- The cove and the cellars under the headland in Chinese, at 1280 x 720 and 1920 x 1080.
system_language("ChineseSimplified")
require("lib.cellar").every_size()
