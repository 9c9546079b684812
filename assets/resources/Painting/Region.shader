// The main texture, tinted, where the fill mask has the chosen colour.
uniform sampler2D _FillMask = nearest;
uniform vec4 _FillMaskColor = #ffffff;

#pragma fragment
vec4 Shade() {
  bool inside = distance(Sample(_FillMask, uv0).rgb, _FillMaskColor.rgb) < 0.02;
  return vec4((Texel() * color).rgb, inside ? 1.0 : 0.0);
}
