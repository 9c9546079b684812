// A floor that opens in a circle of glowing fire around a point. The circle's radius is 1 / _InvRadius.
#pragma blend Opaque
uniform vec4 _TransformPosition = vec4(0.0); // in the world
uniform float _InvRadius = 40.0;             // 1 / world units
uniform float _Radius = 0.0;

vec4 Shade() {
  vec4 surface = Texel() * color;
  float inside = distance(worldPosition.xz, _TransformPosition.xz) * _InvRadius;
  float flicker = 0.5 + 0.5 * sin(worldPosition.x * 3.0 + _Time * 4.0) * sin(worldPosition.z * 4.0 - _Time * 3.0);
  vec3 fire = mix(vec3(1.0, 0.42, 0.24), vec3(1.0, 0.82, 0.25), flicker);
  float rim = smoothstep(0.8, 1.0, inside) * (1.0 - smoothstep(1.0, 1.12, inside));
  vec3 floorColor = mix(surface.rgb, vec3(1.0, 0.9, 0.5), rim);
  return vec4(mix(fire, floorColor, smoothstep(0.92, 1.0, inside)), 1.0);
}
