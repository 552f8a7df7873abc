// Shows the picture as squares of six of its pixels a side, each of one of few colours, with a
// dark seam between squares, as an old console's screen. Each square takes the colour at its
// middle.

const float kLevels = 6.0;
const float kCellPixels = 6.0;

void main() {
    vec2 cells = max(floor(1.0 / (texelSize * kCellPixels)), 1.0);
    vec2 cell = floor(uv * cells);
    vec4 color = texture(mainTexture, (cell + 0.5) / cells);
    vec3 straight = color.rgb / max(color.a, 0.0001);
    straight = floor(straight * kLevels + 0.5) / kLevels;
    vec2 within = fract(uv * cells);
    float seam = step(0.12, min(within.x, within.y)) * 0.25 + 0.75;
    result = vec4(straight * color.a * seam, color.a);
}
