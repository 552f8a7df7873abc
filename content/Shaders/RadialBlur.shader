// Smears the picture toward a centre, as if the camera rushed at it.

uniform float _BlurFactor;  // A share of the way to the centre for each tap.
uniform vec4 _BlurCenter;

const int kTaps = 10;

void main() {
    vec2 step = (_BlurCenter.xy - uv) * _BlurFactor;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        sum += texture(mainTexture, uv + step * float(i));
    }
    result = sum / float(kTaps);
}
