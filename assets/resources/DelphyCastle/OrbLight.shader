// Walls and stairs that a passing orb lights around it.
uniform float _LightLevel = 0.0;                // the orb's strength
uniform vec4 _LightPosition = vec4(0.0);        // in the world

vec4 Shade() {
  vec4 surface = Texel() * color;
  float reach = clamp(1.0 - distance(worldPosition.xy, _LightPosition.xy) / 5.0, 0.0, 1.0);
  vec3 glow = vec3(0.85, 0.75, 1.0) * reach * reach * _LightLevel * 2.4;
  return vec4(min(surface.rgb * 0.9 + glow, vec3(1.0)), surface.a);
}
