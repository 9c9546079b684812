// The ring of a lava burst, which runs out over the lava as its position falls from 20 to 0, its width and strength
// given by the wave's length and size.
uniform float _Position = 0.0;
uniform float _WaveLength = 0.2;
uniform float _Size = 0.0;

vec4 Shade() {
  float distanceOut = length(uv1 - vec2(0.5)) * 2.0;
  float ring = 1.0 - _Position / 20.0;
  float shape = 1.0 - smoothstep(0.0, max(_WaveLength, 0.01), abs(distanceOut - ring));
  vec4 lava = vec4(1.0, 0.82, 0.35, 1.0) * color;
  return vec4(lava.rgb, lava.a * shape * clamp(_Size, 0.0, 1.0) * step(distanceOut, 1.0));
}
