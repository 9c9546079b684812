// A cut-out that an add-on room can fade away.
uniform float _Alpha = 1.0;

vec4 Shade() { return Texel() * color * vec4(1.0, 1.0, 1.0, _Alpha); }
