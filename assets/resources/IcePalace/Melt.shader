// An icicle that melts from its tip up as the range falls, with a wet, bright edge.
uniform float _Range = 1.3; // 1.3 whole, 0 gone

vec4 Shade() {
  vec4 surface = Texel() * color;
  float fromTop = 1.0 - uv1.y;
  float left = clamp((_Range - fromTop) / 0.3, 0.0, 1.0);
  surface.rgb = mix(surface.rgb, vec3(1.0), (1.0 - left) * 0.7);
  surface.a *= left;
  return surface;
}
