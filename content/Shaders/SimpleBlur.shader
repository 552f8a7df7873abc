// Softens the picture evenly: a weighted ring of samples round each pixel.

uniform float _BlurRadius;  // How far apart the samples lie, in pixels of the picture.

void main() {
    vec2 reach = texelSize * _BlurRadius;
    vec4 sum = texture(mainTexture, uv) * 4.0;
    sum += texture(mainTexture, uv + vec2(reach.x, 0.0)) * 2.0;
    sum += texture(mainTexture, uv - vec2(reach.x, 0.0)) * 2.0;
    sum += texture(mainTexture, uv + vec2(0.0, reach.y)) * 2.0;
    sum += texture(mainTexture, uv - vec2(0.0, reach.y)) * 2.0;
    sum += texture(mainTexture, uv + reach);
    sum += texture(mainTexture, uv - reach);
    sum += texture(mainTexture, uv + vec2(reach.x, -reach.y));
    sum += texture(mainTexture, uv + vec2(-reach.x, reach.y));
    result = sum / 16.0;
}
