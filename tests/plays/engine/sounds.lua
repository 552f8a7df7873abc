begin("Sounds")
assert(playing("event:/Bell") and playing("event:/Hum"))
assert(bus_volume("bus:/Master/Effects") == 1)

-- The generator stands halfway through its range.
assert(math.abs(loudness("event:/Hum") - 0.5) < 0.001)

-- Nobody hears the bell, yet it lasts its second.
seconds(0.9)
assert(playing("event:/Bell"))
seconds(0.2)
assert(not playing("event:/Bell") and loudness("event:/Bell") == 0)
assert(play_count("event:/Bell") == 1)
assert(playing("event:/Hum"))

assert(not logged("audio device"))
assert(not pcall(playing, "event:/Bel"))
