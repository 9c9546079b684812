// A funnel of wind: bands of cloud scroll up and round it, it waves from side to side along its height, and its
// edges are brighter than its middle.
uniform float _NoiseScrollSpeed = 1.0;
uniform float _NoiseColorStrength = 0.3;
uniform float _WavePeriod = 6.0;
uniform float _WaveAmount = 0.3;  // world units at the top
uniform float _WaveSpeed = 4.0;
uniform float _FresnelBias = 0.2;
uniform float _FresnelScale = 0.8;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _InputTime = 0.0;

#pragma vertex
vec3 Displace(vec3 position) {
  float height = max(position.y, 0.0);
  return position + vec3(sin(height * _WavePeriod - _InputTime * _WaveSpeed) * _WaveAmount * height * 0.25, 0.0, 0.0);
}

#pragma fragment
vec4 Shade() {
  vec4 surface = Texel() * color;
  vec2 at = uv1 * _MainTex_ST.xy;
  float bands = Noise(vec2(at.x * 3.0 + at.y * 4.0 - _InputTime * _NoiseScrollSpeed, at.y * 6.0 - _InputTime * _NoiseScrollSpeed * 0.7));
  surface.rgb = mix(surface.rgb, vec3(0.62, 0.74, 0.86), bands * _NoiseColorStrength);
  // Streaks of wind that wrap round the funnel and climb it.
  float swirl = fract(at.y * 6.0 + sin(at.x * 6.2832 - _InputTime * _NoiseScrollSpeed * 2.0) * 0.35 - _InputTime * 0.8);
  surface.rgb = mix(surface.rgb, vec3(0.55, 0.7, 0.86), step(0.8, swirl) * 0.7);
  float edge = abs(uv1.x - 0.5) * 2.0;
  surface.rgb += vec3(_FresnelBias + _FresnelScale * edge * edge) * 0.25;
  surface.a *= 0.55 + 0.4 * bands;
  return surface;
}
