// A sheet with a wavy edge that is drawn across the screen from the left, or off to the right.

uniform float _Progress;  // How much of the screen it covers.
uniform float _Invert;

const float kSwell = 0.03;

void main() {
    float along = mix(screenUv.x, 1.0 - screenUv.x, _Invert);
    float edge = mix(-kSwell, 1.0 + kSwell, _Progress) + 0.9 * kSwell * sin(screenUv.y * 19.0);
    result = tint * smoothstep(-0.001, 0.001, edge - along);
}
