// Fallen leaves on the ground, lit from above so that piles stand out by their slopes; where none lie, bare earth,
// which fades into the grass towards the edge of the patch.
#pragma blend Opaque
uniform vec2 _Size = vec2(1.0, 1.0);  // of the patch, in its own units

vec4 Shade() {
  vec4 leaves = Texel() * color;
  vec3 earth = vec3(0.55, 0.42, 0.3);
  vec3 grass = vec3(0.56, 0.84, 0.48);
  float fromEdge = min(min(uv0.x, _Size.x - uv0.x), min(uv0.y, _Size.y - uv0.y));
  vec3 ground = mix(grass, earth, smoothstep(0.0, 0.5, fromEdge));
  float covered = smoothstep(0.03, 0.18, worldPosition.y);
  float light = clamp(dot(normalize(normal), normalize(vec3(-0.3, 1.0, -0.5))), 0.0, 1.0);
  vec3 surface = mix(ground, leaves.rgb, covered) * (0.62 + 0.45 * light);
  return vec4(surface, 1.0);
}
