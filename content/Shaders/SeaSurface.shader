// The side of a body of water: deeper is darker, bands of light drift along under the surface, and
// a glare runs along the top, all within the sprite's own shape. "_Offset" is how far the view stands above the surface, in
// half-heights of the view; the higher the view, the lower and wider the glare lies.

uniform float _Offset;
uniform vec4 _Deep;   // The colour at the bottom.
uniform vec4 _Glare;  // The light along the top.

void main() {
    vec2 inside = (uv - region.xy) / max(region.zw - region.xy, vec2(1e-5));
    float depth = 1.0 - inside.y;
    vec4 surface = tint.a > 0.0 ? vec4(tint.rgb / tint.a, tint.a) : vec4(0.0);
    vec3 color = mix(surface.rgb, _Deep.rgb, smoothstep(0.0, 1.0, depth));
    float alpha = mix(surface.a, _Deep.a, depth);
    float bands = sin(world.x * 9.0 + time * 0.8 + sin(world.y * 13.0 - time * 0.6) * 1.5);
    color += 0.05 * smoothstep(0.4, 1.0, bands) * (1.0 - depth);
    float reach = clamp(0.12 + 0.1 * _Offset, 0.04, 0.45);
    float glare = smoothstep(reach, 0.0, depth) * (0.55 + 0.45 * sin(world.x * 5.0 - time * 1.3));
    color = mix(color, _Glare.rgb, glare * _Glare.a);
    alpha *= texture(mainTexture, uv).a;
    result = vec4(color * alpha, alpha);
}
