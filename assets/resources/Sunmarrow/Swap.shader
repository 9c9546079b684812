// A painting that turns from one picture into the other as the swap goes from 0 to 1, in a soft wipe of sparkle.
uniform float _SwapAmount = 0.0;
uniform sampler2D _SecondTex;

vec4 Shade() {
  vec4 first = Texel();
  vec4 second = Sample(_SecondTex, uv1);
  float edge = _SwapAmount * 1.3 - 0.15;
  float t = smoothstep(edge - 0.15, edge + 0.15, 1.0 - uv1.y * 0.6 - uv1.x * 0.4 + Noise(uv1 * 6.0) * 0.1);
  vec4 surface = mix(second, first, t);
  surface.rgb += vec3(1.0, 0.95, 0.7) * (1.0 - abs(t - 0.5) * 2.0) * 0.5 * step(0.01, _SwapAmount) * step(_SwapAmount, 0.99);
  return surface * color;
}
