// Shafts of light from the bright parts of the picture: pass 7 keeps the bright colours, passes
// 0 to 6 blur them toward a centre with 4, 6, 8, 10, 12, 20 or 30 taps, and pass 8 lays the
// blurred rays over the picture.

uniform vec4 _Params;  // x: a tap's share of the way to the centre; yz: the centre; w: threshold.
uniform sampler2D _BlurTex;
uniform vec4 _BlurTint;

#if PASS == 7
void main() {
    vec4 color = texture(mainTexture, uv);
    float brightness = max(color.r, max(color.g, color.b));
    // The threshold counts in halves of full brightness: the default of 1 keeps the upper half.
    float edge = _Params.w * 0.5;
    result = vec4(color.rgb * smoothstep(edge, edge + 0.15, brightness), 1.0);
}
#elif PASS == 8
void main() {
    vec4 color = texture(mainTexture, uv);
    vec3 rays = texture(_BlurTex, uv).rgb * _BlurTint.rgb * _BlurTint.a;
    result = vec4(color.rgb + rays, max(color.a, max(rays.r, max(rays.g, rays.b))));
}
#else
const int kTaps[7] = int[7](4, 6, 8, 10, 12, 20, 30);

void main() {
    int taps = kTaps[clamp(PASS, 0, 6)];
    vec2 step = (_Params.yz - uv) * _Params.x;
    vec4 sum = vec4(0.0);
    vec2 at = uv;
    for (int i = 0; i < taps; ++i) {
        // Nearer taps weigh more, so that a ray fades along its length.
        sum += texture(mainTexture, at) * (1.0 - float(i) / float(taps));
        at += step;
    }
    result = sum * (2.0 / float(taps + 1));
}
#endif
