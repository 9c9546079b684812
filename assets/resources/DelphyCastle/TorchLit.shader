// A room at night that a torch lights: bluish and dim at level 0, warm at level 1, brightest near the torch.
uniform float _LightLevel = 0.0;                  // 0..1
uniform vec4 _TorchPosition = vec4(-25.8, 6.0, 9.0, 0.0); // in the world

vec4 Shade() {
  vec4 surface = Texel() * color;
  float near = clamp(1.0 - distance(worldPosition.xy, _TorchPosition.xy) / 14.0, 0.0, 1.0);
  vec3 dim = surface.rgb * vec3(0.72, 0.72, 0.9);
  vec3 lit = min(surface.rgb * vec3(1.05, 0.98, 0.9) + vec3(0.22, 0.13, 0.02) * near, vec3(1.0));
  return vec4(mix(dim, lit, _LightLevel), surface.a);
}
