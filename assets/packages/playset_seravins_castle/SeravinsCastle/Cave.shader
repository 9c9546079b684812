// The picture of Grottomere's cave, which comes out of the dark from its middle as _EffectT goes from 0 to 1, with a
// swirl at its edge.
uniform float _EffectT = 0.0;
uniform vec4 _SwirlColor = #c7f06c;

#pragma fragment
vec4 Shade() {
  vec2 from = uv1 - 0.5;
  float reach = _EffectT * 0.85;
  float swirl = Noise(vec2(atan(from.y, from.x) * 2.0 + _Time * 1.5, length(from) * 6.0)) * 0.12;
  float d = length(from) + swirl;
  vec4 surface = Texel() * color;
  float shown = 1.0 - smoothstep(reach - 0.06, reach, d);
  float rim = shown * smoothstep(reach - 0.16, reach - 0.05, d);
  surface.rgb = mix(surface.rgb, _SwirlColor.rgb, rim * 0.8);
  surface.a *= shown * smoothstep(0.0, 0.15, _EffectT);
  return surface;
}
