// Smears the picture toward a centre, as if the camera rushed at it.

uniform float _BlurFactor;  // A share of the way to the centre for each tap.
uniform vec4 _BlurCenter;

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
        sum += texture(mainTexture, uv + step * (float(i) + start));
    }
    result = sum / float(kTaps);
}
