// Makes a picture wobble, for water and for slime that is being kneaded. At a _Speed of 0 it holds still.
uniform float _Speed = 1.0;       // radians a second
uniform float _Amplitude = 0.004; // as a share of a full atlas page, whatever the size of this one
uniform float _Waves = 2.0;       // across the picture
uniform float _Time;
uniform vec4 _Region;

vec4 Shade() {
    vec2 inPicture = (uv - _Region.xy) / _Region.zw;
    vec2 wave = sin(inPicture.yx * _Waves * 6.2831853 + _Time * _Speed + vec2(0.0, 1.6));
    // The wave dies away towards the edges, so that it never reaches a neighbour in the atlas.
    vec2 room = min(inPicture, 1.0 - inPicture) * _Region.zw;
    vec2 reach = _Amplitude * 2048.0 / vec2(textureSize(_MainTex, 0));
    return texture(_MainTex, uv + wave * min(reach, room * 0.5)) * tint;
}
