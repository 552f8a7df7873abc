-- The harbour runs and closes without a complaint.
begin("Harbour")
seconds(3)
screenshot("start")
close_window()
assert(has_quit())
