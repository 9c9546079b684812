// A wave that runs through a picture from left to right, and grows on its way. The picture needs a clear margin.
uniform float _Amplitude = 0.0; // a share of its height
uniform float _InputTime = 0.0;

vec4 Shade() {
  float wave = sin(uv.x * 7.0 - _InputTime * 14.0) * _Amplitude * (0.4 + uv.x);
  return Sample(_MainTex, vec2(uv.x, clamp(uv.y + wave, 0.0, 1.0))) * color;
}
