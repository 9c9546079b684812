// Fallen leaves on the ground, lit from above so that piles stand out by their slopes; where none lie, bare earth.
#pragma blend Opaque
vec4 Shade() {
  vec4 leaves = Texel() * color;
  vec3 earth = vec3(0.55, 0.42, 0.3);
  float covered = smoothstep(0.03, 0.18, worldPosition.y);
  float light = clamp(dot(normalize(normal), normalize(vec3(-0.3, 1.0, -0.5))), 0.0, 1.0);
  vec3 surface = mix(earth, leaves.rgb, covered) * (0.62 + 0.45 * light);
  return vec4(surface, 1.0);
}
