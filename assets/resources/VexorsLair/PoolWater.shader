// The cave pool: an oval of calm waves, with white rings wherever the ripple camera has drawn them into its texture.
// The area gives where that camera looks, in the world: the corner's x and z, then the width and the depth.
uniform sampler2D _RippleTex = clear;
uniform vec4 _RippleArea = vec4(-4.0, -4.0, 8.0, 8.0);

vec4 Shade() {
  vec4 surface = Texel() * color;
  float wave = 0.5 + 0.5 * sin(uv1.x * 22.0 + _Time * 1.6) * sin(uv1.y * 7.0 - _Time * 1.1);
  vec2 at = (worldPosition.xz - _RippleArea.xy) / _RippleArea.zw;
  float ripple = Sample(_RippleTex, at).r;
  surface.rgb = min(surface.rgb * (0.92 + 0.1 * wave) + vec3(0.75, 0.9, 1.0) * ripple * 0.8, vec3(1.0));
  float edge = length((uv1 - vec2(0.5)) * 2.0);
  surface.rgb = mix(surface.rgb, vec3(0.55, 0.8, 1.0), smoothstep(0.8, 0.95, edge));
  surface.a *= 1.0 - smoothstep(0.95, 1.0, edge);
  return surface;
}
