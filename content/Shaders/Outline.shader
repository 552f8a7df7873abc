// A rim around the sprite's shape, which grows when it is switched on and then breathes.

uniform float _EnabledOutline;
uniform float _OutlineTime;   // When it was switched on, on the clock of `time`.
uniform float _OutlineWidth;  // In world units, at most the material's margin.
uniform vec4 _OutLineColor;

const int kTaps = 12;
const float kGrowthSeconds = 0.15;

// A drawing's soft shadow is no part of its shape.
float Solidity(float alpha) {
    return clamp((alpha - 0.2) / 0.8, 0.0, 1.0);
}

void main() {
    vec4 picture = Sample(uv);
    mat2 uvPerUnit = mat2(dFdx(uv), dFdy(uv)) * pixelsPerUnit;
    if (_EnabledOutline > 0.5) {
        float age = time - _OutlineTime;
        float width = _OutlineWidth * mix(0.5, 1.0, smoothstep(0.0, kGrowthSeconds, age));
        float nearby = 0.0;
        for (int i = 0; i < kTaps; ++i) {
            float angle = radians(360.0) * float(i) / float(kTaps);
            nearby = max(nearby, Sample(uv + uvPerUnit * vec2(cos(angle), sin(angle)) * width).a);
        }
        float rim = Solidity(nearby) * (1.0 - Solidity(picture.a));
        float breath = 0.85 + 0.15 * cos(age * 4.0);
        picture = mix(picture, vec4(_OutLineColor.rgb, 1.0), rim * _OutLineColor.a * breath);
    }
    result = picture * tint;
}
