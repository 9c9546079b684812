// A jet of water, along which glints run.
uniform float _TileOffset = 0.0;

vec4 Shade() {
  float glint = smoothstep(0.3, 0.8, sin(uv1.x * 24.0 - _TileOffset * 2.5));
  float core = 1.0 - smoothstep(0.1, 0.3, abs(uv1.y - 0.5));
  return vec4(mix(color.rgb, vec3(1.0), core * (0.35 + 0.6 * glint)), color.a);
}
