// A horse of water that rises from its hooves up as the range goes from 0 to 2, with ripples that run through it.
uniform float _Range = 0.0;     // 0 hidden, 2 whole
uniform float _DeltaTime = 0.0; // seconds of the show

vec4 Shade() {
  vec4 surface = Texel() * color;
  float fromBottom = uv1.y;
  float shown = clamp((_Range * 0.6 - fromBottom) / 0.15, 0.0, 1.0);
  float ripple = sin(uv1.x * 18.0 + uv1.y * 9.0 - _DeltaTime * 6.0) * 0.5 + 0.5;
  surface.rgb = mix(surface.rgb, vec3(1.0), ripple * 0.18 + (1.0 - shown) * 0.6);
  surface.a *= shown * 0.9;
  return surface;
}
