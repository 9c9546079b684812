// A surface that frost spreads over, from a point out to a radius, and that fades as the percentage falls.
uniform vec4 _Position = vec4(0.0); // in the world
uniform float _Percentage = 1.0;    // 0..1
uniform float _Radius = 0.0;        // world units

vec4 Shade() {
  vec4 surface = Texel() * color;
  if (_Radius <= 0.0 || _Percentage < 0.02) return surface; // what is left of a faded frost shows no more
  float reach = _Radius - distance(worldPosition, _Position.xyz);
  float crystals = Noise(worldPosition.xy * 0.6 + worldPosition.z * 0.5);
  float frost = smoothstep(0.0, 3.0, reach - crystals * 2.0) * _Percentage;
  float veins = smoothstep(0.45, 0.5, Noise(worldPosition.xy * 2.2)) * (1.0 - smoothstep(0.5, 0.55, Noise(worldPosition.xy * 2.2)));
  surface.rgb = mix(surface.rgb, vec3(0.9, 0.95, 1.0), frost * (0.45 + 0.35 * veins));
  surface.rgb = min(surface.rgb, vec3(1.0));
  return surface;
}
