// Turns the picture's hue by _Hue degrees, and multiplies its saturation and its value.
uniform float _Hue = 0.0;
uniform float _Saturation = 1.0;
uniform float _Value = 1.0;

vec3 ToHsv(vec3 rgb) {
    float value = max(rgb.r, max(rgb.g, rgb.b));
    float chroma = value - min(rgb.r, min(rgb.g, rgb.b));
    vec3 sixths = vec3(0.0, 2.0, 4.0) + (rgb.gbr - rgb.brg) / max(chroma, 0.0001);
    float hue = value == rgb.r ? sixths.r : value == rgb.g ? sixths.g : sixths.b;
    return vec3(hue / 6.0, chroma / max(value, 0.0001), value);
}

vec3 ToRgb(vec3 hsv) {
    vec3 pure = clamp(abs(mod(hsv.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsv.z * mix(vec3(1.0), pure, hsv.y);
}

vec4 Shade() {
    vec4 color = Unpremultiply(texture(_MainTex, uv));
    vec3 hsv = ToHsv(color.rgb);
    hsv = vec3(hsv.x + _Hue / 360.0, min(hsv.yz * vec2(_Saturation, _Value), 1.0));
    return Premultiply(vec4(ToRgb(hsv), color.a)) * tint;
}
