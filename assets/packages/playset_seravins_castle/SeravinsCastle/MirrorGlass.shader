// The magic mirror's glass: what its camera sees, over a pale sky that brightens towards the top, with a soft sheen
// that drifts across it.
uniform vec4 _Top = #f4fbff;

#pragma fragment
vec4 Shade() {
  vec4 seen = Texel();
  vec3 sky = mix(color.rgb, _Top.rgb, smoothstep(0.2, 1.0, uv1.y));
  float sheen = smoothstep(0.06, 0.0, abs(uv1.x - uv1.y * 0.5 - fract(_Time * 0.08) * 1.6 + 0.3)) * 0.35;
  // The camera's background is its own colour: where it saw nothing, the sky shows instead.
  float empty = step(distance(seen.rgb, vec3(0.812, 0.902, 1.0)), 0.02);
  vec3 surface = mix(seen.rgb, sky, empty) + sheen;
  return vec4(surface, 1.0);
}
