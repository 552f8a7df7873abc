// Takes the ambient light and that of every Light2D.

void main() {
    result = texture(mainTexture, uv) * tint * vec4(Light(), 1.0);
}
