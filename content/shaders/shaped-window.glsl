// A sprite that shows only inside the window `_ClipRect2` of a SpriteTextureRectMask, and there only where `_MaskTex`
// is opaque. `_ClipRect` lays that picture in the world: by origin and size, or with `_ByCorners` by two corners.
uniform vec4 _ClipRect = vec4(0.0, 0.0, 1.0, 1.0);
uniform vec4 _ClipRect2 = vec4(0.0, 0.0, 0.0, 0.0);
uniform float _ByCorners = 0.0;
uniform sampler2D _MaskTex;

vec4 Shade() {
    vec2 onMask = (worldPosition - _ClipRect.xy) / (_ClipRect.zw - _ByCorners * _ClipRect.xy);
    vec2 between = abs(step(_ClipRect2.xy, worldPosition) - step(_ClipRect2.zw, worldPosition));
    between *= step(0.0, onMask) * step(onMask, vec2(1.0));
    return texture(_MainTex, uv) * tint * (between.x * between.y * texture(_MaskTex, onMask).a);
}
