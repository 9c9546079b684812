// A cut-out that sways and bobs above its pivot.
uniform float _Amplitude = 0.0; // a share of its height
uniform float _InputTime = 0.0; // seconds

#pragma vertex
vec3 Displace(vec3 position) {
  return position + vec3(sin(_InputTime * 11.0), 0.5 * sin(_InputTime * 22.0), 0.0) * _Amplitude * position.y;
}

#pragma fragment
vec4 Shade() { return Texel() * color; }
