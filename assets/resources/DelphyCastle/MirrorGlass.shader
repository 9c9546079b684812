// The glass of an oval mirror: what its camera sees, inside an oval that fills the quad, with a soft shine.
vec4 Shade() {
  vec2 centred = uv1 * 2.0 - 1.0;
  float radius = length(centred);
  float edge = clamp((1.0 - radius) / max(fwidth(radius), 0.001), 0.0, 1.0);
  vec3 seen = Sample(_MainTex, uv1).rgb * 0.85 + vec3(0.1, 0.1, 0.16);
  float shine = smoothstep(0.06, 0.0, abs(centred.x + centred.y * 0.6 + 0.35)) * 0.35;
  return vec4(min(seen + shine, vec3(1.0)), edge * color.a);
}
