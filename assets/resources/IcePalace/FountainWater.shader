// Water that ripples, and at each tap shines brighter for a while.
uniform float _CrossFade = 0.0; // 0 calm, 1 shining

vec4 Shade() {
  vec4 surface = Texel() * color;
  float ripple = 0.5 + 0.5 * sin(uv1.x * 28.0 + _Time * 3.0) * sin(uv1.y * 9.0 - _Time * 2.2);
  vec3 calm = surface.rgb * (0.9 + 0.1 * ripple);
  vec3 shining = mix(surface.rgb, vec3(0.93, 0.88, 1.0), 0.6) + vec3(0.18 * ripple);
  surface.rgb = min(mix(calm, shining, _CrossFade), vec3(1.0));
  return surface;
}
