// A rim light: the thin edge of a sprite's shape that faces a light, in the light's colour. Each
// of a sprite's three copies draws the edge on one side, `_HighlightOffset` being one step
// towards the light in texture space; where the shape is solid here but empty a few steps on, the
// edge faces the light. It only adds light, so what lies under the rim keeps its own colour.

uniform vec4 _HighLightColor;
uniform vec4 _HighlightOffset;  // One step towards the light, in texture coordinates.
uniform vec4 _LightPosition;    // A point towards the light, in the world.
uniform float _EdgeWidth;       // Extra steps of width.
uniform float _LightValue;      // The edge's width, in steps.
uniform float _lightIntensity;
uniform float _IgnoreEdge;      // -1 lights the whole shape, 1 only its edge.
uniform float _Transparency;
uniform float _Attenuation;     // How sharply the edge fades inwards.

const int kTaps = 4;

// A drawing's soft shadow is no part of its shape.
float Solidity(float alpha) {
    return clamp((alpha - 0.2) / 0.8, 0.0, 1.0);
}

void main() {
    float here = Solidity(Sample(uv).a);
    if (here <= 0.0) {
        result = vec4(0.0);
        return;
    }
    vec2 toLight = _HighlightOffset.xy;
    float width = max(_LightValue + _EdgeWidth, 1.0);
    // Solid here and empty a little towards the light is the rim, which fades the deeper inside
    // the shape the nearest emptiness lies.
    float edge = 0.0;
    if (dot(toLight, toLight) > 0.0) {
        for (int i = 1; i <= kTaps; ++i) {
            float depth = float(i - 1) / float(kTaps);
            float beyond = Solidity(Sample(uv + toLight * width * float(i) / float(kTaps)).a);
            edge = max(edge, (1.0 - beyond) * (1.0 - depth));
        }
        edge = pow(edge, max(_Attenuation, 0.01));
    }
    float rim = _IgnoreEdge < 0.0 ? 1.0 : edge;
    float strength = clamp(rim * here * _lightIntensity * _Transparency, 0.0, 1.5);
    // Premultiplied with no coverage: it adds light to what is there.
    result = vec4(_HighLightColor.rgb * _HighLightColor.a * strength, 0.0) * tint.a;
}
