// A sprite that shows only inside the window of a SpriteMask: two opposite corners in the world.
uniform vec4 _MaskClip = vec4(0.0, 0.0, 0.0, 0.0);

vec4 Shade() {
    vec2 between = abs(step(_MaskClip.xy, worldPosition) - step(_MaskClip.zw, worldPosition));
    return texture(_MainTex, uv) * tint * (between.x * between.y);
}
