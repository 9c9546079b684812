// Blows a picture up like a balloon: it grows, and its middle grows the most.
uniform float _Expansion = 0.0;

#pragma vertex
vec3 Displace(vec3 position) { return position * (1.0 + _Expansion * 0.6); }

#pragma fragment
vec4 Shade() {
  vec2 at = uv - 0.5;
  float bulge = _Expansion * (1.0 - smoothstep(0.05, 0.42, length(at)));
  return Sample(_MainTex, 0.5 + at / (1.0 + bulge)) * color;
}
