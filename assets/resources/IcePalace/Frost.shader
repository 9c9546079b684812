// A surface that frost spreads over, from a point out to a radius, and that fades as the percentage falls. It costs
// little per pixel, because a software renderer runs both sides of a branch.
uniform vec4 _Position = vec4(0.0); // in the world
uniform float _Percentage = 1.0;    // 0..1
uniform float _Radius = 0.0;        // world units

vec4 Shade() {
  vec4 surface = Texel() * color;
  vec2 lattice = fract(vec2(worldPosition.x * 0.9 + worldPosition.y * 1.3, worldPosition.x * 1.1 - worldPosition.y * 0.8));
  float veins = max(step(0.95, lattice.x), step(0.96, lattice.y));
  float reach = _Radius - distance(worldPosition, _Position.xyz) - veins * 1.5;
  float frost = clamp(reach / 3.0, 0.0, 1.0) * step(0.02, _Percentage) * _Percentage;
  surface.rgb = mix(surface.rgb, vec3(0.9, 0.95, 1.0), frost * (0.55 + 0.3 * veins));
  return surface;
}
