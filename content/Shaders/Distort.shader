// Shimmers the picture by offsets that a noise texture gives as it drifts, as air over a fire.
#pragma repeat _NoiseTex

uniform sampler2D _NoiseTex;
uniform float _DistortTimeFactor;  // How fast the noise drifts.
uniform float _DistortStrength;    // The largest offset, as a share of the picture.
uniform vec4 _Set;                 // What the offsets are taken from: the noise's middle.

void main() {
    vec2 drift = vec2(time * _DistortTimeFactor, time * _DistortTimeFactor * 0.7);
    vec2 noise = texture(_NoiseTex, uv * vec2(1.6, 0.9) + drift).rg;
    result = texture(mainTexture, uv + noise * _DistortStrength - _Set.xy);
}
