// A monitor that fades from dark glass to its picture as it is switched on, and whose lines jump aside in a burst of
// static.
uniform float _OnAmount = 0.0;         // 0 off, 1 on
uniform float _GlitchDistortion = 0.0; // up to 75 at the start of a burst

vec4 Shade() {
  float glitch = _GlitchDistortion / 75.0;
  float band = floor(uv1.y * 24.0);
  float jump = (Hash(vec2(band, floor(_Time * 30.0))) - 0.5) * 0.25 * glitch;
  vec4 picture = Sample(_MainTex, vec2(fract(uv.x + jump), uv.y));
  float snow = Hash(uv1 * 91.0 + vec2(_Time * 13.0, 0.0));
  picture.rgb = mix(picture.rgb, vec3(snow), glitch * 0.6);
  float scan = 0.92 + 0.08 * sin(uv1.y * 180.0);
  vec3 glass = vec3(0.12, 0.1, 0.22) + vec3(0.05) * (1.0 - uv1.y);
  return vec4(mix(glass, picture.rgb * scan, _OnAmount), 1.0) * color;
}
