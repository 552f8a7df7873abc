local check = {}

--- Fails unless the point (x, y), which a verb gives last, is near the expected one.
function check.near(expected_x, expected_y, tolerance, x, y)
    if math.abs(x - expected_x) > tolerance or math.abs(y - expected_y) > tolerance then
        error(("expected (%g, %g), got (%g, %g)"):format(expected_x, expected_y, x, y), 2)
    end
end

function check.action(name, x, y)
    check.near(x, y or 0, 0.01, action(name))
end

return check
