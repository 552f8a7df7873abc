// Shows each texel of a shrunken picture as a square of one of few colours, with a dark seam
// between squares, as an old console's screen.

const float kLevels = 6.0;

void main() {
    vec2 cells = 1.0 / texelSize;
    vec2 cell = floor(uv * cells);
    vec4 color = texture(mainTexture, (cell + 0.5) * texelSize);
    vec3 straight = color.rgb / max(color.a, 0.0001);
    straight = floor(straight * kLevels + 0.5) / kLevels;
    vec2 within = fract(uv * cells);
    float seam = step(0.12, min(within.x, within.y)) * 0.25 + 0.75;
    result = vec4(straight * color.a * seam, color.a);
}
