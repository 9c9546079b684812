// A wall that fades away from a point as the phase goes from 0 to 1, with a bright rim where it is going.
uniform vec4 _FadePoint = vec4(0.0);   // in the world
uniform float _AnimationPhase = 0.0;  // 0 whole, 1 gone

vec4 Shade() {
  vec4 surface = Texel() * color;
  float reach = _AnimationPhase * 5.0 - distance(worldPosition.xy, _FadePoint.xy);
  float gone = clamp(reach / 0.3, 0.0, 1.0);
  float rim = clamp(1.0 - abs(reach) / 0.25, 0.0, 1.0) * step(0.01, _AnimationPhase);
  return vec4(mix(surface.rgb, vec3(1.0, 0.85, 1.0), rim), surface.a * (1.0 - gone));
}
