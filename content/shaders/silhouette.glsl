// The picture's shape filled with the tint: for flashes, shadows and locked things.
vec4 Shade() {
    return tint * texture(_MainTex, uv).a;
}
