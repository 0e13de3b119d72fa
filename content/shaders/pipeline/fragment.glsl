// Put in front of every shader in the folder above. A shader defines `vec4 Shade()`, which returns a premultiplied
// colour, and declares the properties it takes from materials, one a line, with or without an initial value:
//
//     uniform float _Speed = 1.0;
//
// Textures and `tint` are premultiplied; colour properties are not. The engine supplies two more to a shader that
// declares them: `float _Time` (seconds of game time) and `vec4 _Region` (x, y, width and height of the picture within
// _MainTex, which is usually an atlas page).
precision highp float;

in vec2 uv;
in vec4 tint;
in vec2 worldPosition;
out vec4 fragmentColor;

uniform sampler2D _MainTex;
uniform sampler2D clipMask;

vec4 Premultiply(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

vec4 Unpremultiply(vec4 color) {
    return vec4(color.rgb / max(color.a, 0.0001), color.a);
}

vec4 Shade();

void main() {
    fragmentColor = Shade();
#ifdef MASKED
    fragmentColor *= texelFetch(clipMask, ivec2(gl_FragCoord.xy), 0).a;
#endif
}
