-- The game starts, runs and closes without a complaint.
seconds(3)
screenshot("start")
close_window()
assert(has_quit())
