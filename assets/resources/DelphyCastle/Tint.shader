// A cover whose colour a tap changes: the picture times the bed colour.
uniform vec4 _BedColor = #ffffff;

vec4 Shade() {
  vec4 surface = Texel() * color;
  return vec4(surface.rgb * _BedColor.rgb, surface.a);
}
