// The plain picture, tinted. Everything without a material is drawn with this.
vec4 Shade() {
    return texture(_MainTex, uv) * tint;
}
