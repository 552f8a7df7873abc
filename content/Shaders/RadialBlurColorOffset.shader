// The radial blur with each colour smeared by its own share of the way, so that the colours part
// at the edges of shapes.

uniform float _BlurFactor;
uniform vec4 _BlurCenter;
uniform vec4 _UV_Offset;  // How far red, green and blue are smeared, against the factor.

const int kTaps = 10;

void main() {
    vec2 step = (_BlurCenter.xy - uv) * _BlurFactor;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        float tap = float(i);
        vec4 red = texture(mainTexture, uv + step * tap * _UV_Offset.r);
        vec4 green = texture(mainTexture, uv + step * tap * _UV_Offset.g);
        vec4 blue = texture(mainTexture, uv + step * tap * _UV_Offset.b);
        sum += vec4(red.r, green.g, blue.b, (red.a + green.a + blue.a) / 3.0);
    }
    result = sum / float(kTaps);
}
