// A statue that dissolves in blotches: _SliceAmount 0 is whole, 5 is gone. Where it is crumbling, its edge glows, as
// much as _AlphaBlend says.
uniform float _SliceAmount = 0.0;
uniform float _AlphaBlend = 1.0;
uniform vec4 _EdgeColor = #c7f06c;

#pragma fragment
vec4 Shade() {
  vec4 surface = Texel() * color;
  float gone = _SliceAmount / 5.0;
  float grain = Noise(uv1 * 9.0) * 0.9 + 0.05;
  if (gone >= 1.0 || grain < gone) return vec4(surface.rgb, 0.0);
  float edge = (1.0 - smoothstep(gone, gone + 0.08, grain)) * step(0.001, gone);
  surface.rgb = mix(surface.rgb, _EdgeColor.rgb, edge * clamp(_AlphaBlend, 0.0, 1.0));
  return surface;
}
