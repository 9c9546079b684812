// The main texture, seen through the alpha of a mask.
uniform sampler2D _MaskTex;

vec4 Shade() { return Texel() * color * vec4(1, 1, 1, Sample(_MaskTex, uv).a); }
