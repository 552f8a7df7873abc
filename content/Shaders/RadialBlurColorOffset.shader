// The radial blur with each colour smeared by its own share of the way, so that the colours part
// at the edges of shapes.

uniform float _BlurFactor;
uniform vec4 _BlurCenter;
uniform vec4 _UV_Offset;  // How far red, green and blue are smeared, against the factor.

const int kTaps = 10;

// A different start between neighbouring pixels, so that the taps blend into one smear instead
// of showing as separate copies.
float Jitter() {
    return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
}

void main() {
    vec2 step = (_BlurCenter.xy - uv) * _BlurFactor;
    float start = Jitter();
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        float tap = float(i) + start;
        vec4 red = texture(mainTexture, uv + step * tap * _UV_Offset.r);
        vec4 green = texture(mainTexture, uv + step * tap * _UV_Offset.g);
        vec4 blue = texture(mainTexture, uv + step * tap * _UV_Offset.b);
        sum += vec4(red.r, green.g, blue.b, (red.a + green.a + blue.a) / 3.0);
    }
    result = sum / float(kTaps);
}
