// A scribble canvas: shows `_SourceTex` as far as `_RenderTex` has been painted.
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Alpha = 1.0;
uniform float _Cutoff = 0.0;
uniform sampler2D _SourceTex;
uniform sampler2D _RenderTex;
uniform sampler2D _MaskTex;

vec4 Shade() {
    // The lesser alpha, not the product: a canvas that holds a copy of the picture shows its soft edges unchanged.
    vec4 source = texture(_SourceTex, uv);
    float alpha = min(source.a, texture(_RenderTex, uv).a);
    if (alpha < _Cutoff) discard;
    return Premultiply(vec4(Unpremultiply(source).rgb * _Color.rgb, alpha * _Alpha * texture(_MaskTex, uv).a));
}
