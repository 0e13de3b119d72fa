// A painter's pen, and its canvas unless that is a scribble. The alpha of `_Color` is not used: on a canvas it is that
// of the unpainted ground. `_Cutoff` drops the soft rim of a stamp, which would pile up along a stroke.
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Alpha = 1.0;
uniform float _Cutoff = 0.0;
uniform sampler2D _MaskTex;

vec4 Shade() {
    const float rounding = 0.5 / 255.0;
    vec4 texel = texture(_MainTex, uv);
    if (texel.a < max(_Cutoff - rounding, rounding)) discard;
    return texel * vec4(_Color.rgb, 1.0) * (_Alpha * tint.a * texture(_MaskTex, uv).a);
}
