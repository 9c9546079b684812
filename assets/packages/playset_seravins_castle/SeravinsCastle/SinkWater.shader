// The water in the sink: ripples that run at _WaveSpeed and rise to _WaveAmp, over a surface scrolled by
// _SurfaceNoiseScroll each second.
uniform float _WaveSpeed = 0.1;
uniform float _WaveAmp = 0.1;
uniform vec4 _SurfaceNoiseScroll = vec4(0.0, 0.0, 0.0, 0.0);
uniform vec4 _Deep = #6fb7f0;
uniform vec4 _Shallow = #bfe8ff;

#pragma fragment
vec4 Shade() {
  vec2 at = uv1 + _SurfaceNoiseScroll.xy * _Time * 10.0;
  float wave = sin((uv1.x * 14.0 + uv1.y * 6.0) - _Time * _WaveSpeed * 20.0) * 0.5 + 0.5;
  float foam = Noise(at * 7.0);
  float t = clamp(0.35 + (wave - 0.5) * _WaveAmp * 1.6 + (foam - 0.5) * 0.4, 0.0, 1.0);
  vec4 surface = vec4(mix(_Deep.rgb, _Shallow.rgb, t), 0.95 * Texel().a) * color;
  return surface;
}
