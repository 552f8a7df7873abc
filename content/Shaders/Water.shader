// Shows the picture as if through water: it wavers in slow bands, and sinks into a green-blue
// that deepens toward the bottom.

const vec3 kDeep = vec3(0.05, 0.22, 0.30);

void main() {
    vec2 at = uv;
    at.x += sin(uv.y * 23.0 + time * 1.7) * 0.006 + sin(uv.y * 9.0 - time * 0.9) * 0.004;
    at.y += cos(uv.x * 17.0 + time * 1.3) * 0.004;
    vec4 color = texture(mainTexture, at);
    float depth = mix(0.55, 0.3, uv.y);
    float caustic = 0.5 + 0.5 * sin(uv.x * 40.0 + sin(uv.y * 30.0 + time) * 2.0 + time * 2.0);
    vec3 seen = mix(color.rgb, kDeep * color.a, depth) + vec3(0.04, 0.07, 0.07) * caustic * color.a;
    result = vec4(seen, color.a);
}
