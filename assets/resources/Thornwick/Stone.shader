// A standing stone lit from one side, whose rim and carving glow in its element's colour as the rim strength rises,
// and which crumbles away in blotches as the range goes from 0 to 1.
uniform float _RimStrength = 0.0;          // 0 dark, 2 a full glow
uniform vec4 _RimColor = vec4(1.0);
uniform vec4 _Direction = vec4(1.0, 1.0, 0.0, 0.0); // where the light comes from, across the picture
uniform float _Range = 0.0;                // 0 whole, 1 gone

vec4 Shade() {
  vec4 surface = Texel() * color;
  vec2 across = uv1 - 0.5;
  float lit = dot(normalize(across + 1e-4), normalize(_Direction.xy + 1e-4)) * 0.5 + 0.5;
  surface.rgb *= 0.86 + 0.18 * lit;
  float rim = smoothstep(0.28, 0.5, max(abs(across.x) * 1.05, abs(across.y) * 0.9));
  float carving = step(0.5, abs(surface.r - surface.b) + abs(surface.g - surface.b));
  float glow = clamp(_RimStrength * 0.5, 0.0, 1.0);
  surface.rgb = mix(surface.rgb, _RimColor.rgb, glow * (0.55 * rim + 0.25));
  surface.rgb += _RimColor.rgb * glow * carving * 0.35;
  // Blotches by a hash of the cell, which costs a software renderer far less on every pixel than smooth noise.
  surface.a *= step(_Range, Hash(floor(uv1 * vec2(7.0, 10.0))) * 0.98 + 0.01);
  return surface;
}
