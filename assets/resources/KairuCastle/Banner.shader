// A hall banner that unrolls from its pole downwards as _EffectAmount goes from 0 to 1, with a bright seam where the
// cloth is still coming off the roll, and fades out as _FadeAmount goes from 0 to 1.
uniform float _EffectAmount = 1.0;
uniform float _FadeAmount = 0.0;

vec4 Shade() {
  vec4 surface = Texel() * color;
  float fromTop = 1.0 - uv1.y;
  float edge = _EffectAmount * 1.04;
  float shown = 1.0 - smoothstep(edge - 0.04, edge, fromTop);
  float seam = smoothstep(edge - 0.1, edge - 0.02, fromTop) * shown * step(_EffectAmount, 0.999);
  surface.rgb = mix(surface.rgb, vec3(1.0, 0.93, 0.6), seam * 0.6);
  surface.a *= shown * (1.0 - _FadeAmount);
  return surface;
}
