-- For the eye. It fails only if drawing logs an error.
begin("Drawing")
seconds(1.6)
screenshot("drawing.png")
