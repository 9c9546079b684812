// Falling water: bright streaks that run down it for ever.
vec4 Shade() {
  vec4 surface = Texel() * color;
  float streak = step(0.72, fract(uv1.y * 5.0 + _Time * 1.6 + sin(uv1.x * 9.0) * 0.3));
  surface.rgb = mix(surface.rgb, vec3(1.0), streak * 0.6);
  return surface;
}
