// Light bulbs with a halo. Each game lights them through a value of its own.
uniform float _FlashAmount = 0.0; // 0..1
uniform float _LightPhase = 0.0;  // 0..1
uniform float _Intensity = 1.0;   // fully lit from 1.125

vec4 Shade() {
  float glow = clamp(_FlashAmount + _LightPhase + (_Intensity - 1.0) * 8.0, 0.0, 1.0);
  vec4 surface = Texel() * color;
  float halo = 1.0 - smoothstep(0.6, 0.9, surface.a);
  surface.rgb = mix(surface.rgb, vec3(1.0, 1.0, 0.86), glow * smoothstep(0.2, 0.9, surface.r));
  surface.a = min(surface.a * mix(1.0, mix(0.3, 2.2, glow), halo), 1.0);
  return surface;
}
