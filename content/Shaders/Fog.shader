// A soft puff of mist: round, thin at its rim, with a slow swirl inside so that a bank of them
// never looks like dots.

void main() {
    vec2 p = uv * 2.0 - 1.0;
    float r = length(p);
    float swirl = sin(p.x * 3.7 + world.y * 2.3 + time * 0.35) * sin(p.y * 4.1 - world.x * 1.7 - time * 0.27);
    float body = smoothstep(1.0, 0.15, r) * (0.8 + 0.2 * swirl);
    result = tint * body;
}
