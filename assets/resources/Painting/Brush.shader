// A dab: the brush's shape, in its colour, over a pattern that is fixed to the canvas.
uniform sampler2D _PatternTex = repeat;

#pragma fragment
vec4 Shade() { return Texel() * color * Sample(_PatternTex, Tiled(uv1, _PatternTex_ST)); }
