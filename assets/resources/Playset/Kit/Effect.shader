// The world kit's unlit effect: a picture × colour that code tints, scrolls, waves, wipes away and inflates through
// named values. At their defaults it is plain. Each user is a batch of its own, so it suits props, not scenery. A
// picture that waves or inflates needs a clear margin, and one that scrolls a texture with a tiling or offset.

// Tint: light of _GlowColor on the light parts, and a share of the alpha.
uniform float _Brightness = 0.0;
uniform vec4 _GlowColor = vec4(1.0, 0.9, 0.35, 1.0);
uniform float _Alpha = 1.0;

// Scroll: the picture moves by _ScrollSpeed a second, and by _TileOffset along its width.
uniform vec2 _ScrollSpeed = 0.0;
uniform float _TileOffset = 0.0;

// Wave: _Amplitude is a share of the height and _InputTime the seconds. _Ripple runs a wave through the picture from
// left to right, growing on its way; _Sway swings the whole above its pivot instead.
uniform float _Amplitude = 0.0;
uniform float _InputTime = 0.0;
uniform float _Ripple = 1.0;
uniform float _Sway = 0.0;
uniform float _WaveLength = 7.0; // radians across the picture
uniform float _WaveSpeed = 14.0; // radians a second

// Wipe: _Percentage is the share shown along _WipeDirection, and _Range the share dissolved away.
uniform float _Percentage = 1.0;
uniform vec2 _WipeDirection = vec2(1.0, 0.0);
uniform float _WipeSoftness = 0.02;
uniform float _Range = 0.0;
uniform float _DissolveScale = 8.0;

// Inflate: the picture grows like a balloon, its middle the most.
uniform float _Expansion = 0.0;

#pragma vertex
vec3 Displace(vec3 position) {
  vec3 sway = vec3(sin(_InputTime * 11.0), 0.5 * sin(_InputTime * 22.0), 0.0) * _Amplitude * _Sway * position.y;
  return (position + sway) * (1.0 + _Expansion * 0.6);
}

#pragma fragment
vec4 Shade() {
  // Where to read, worked out across the picture and carried over into the texture's or atlas's coordinates.
  vec2 across = uv1;
  across.y += sin(uv1.x * _WaveLength - _InputTime * _WaveSpeed) * _Amplitude * _Ripple * (0.4 + uv1.x);
  if (_Expansion != 0.0) across = 0.5 + (across - 0.5) / (1.0 + _Expansion * (1.0 - smoothstep(0.05, 0.42, length(uv1 - 0.5))));
  mat2 picture = mat2(dFdx(uv1), dFdy(uv1)), atlas = mat2(dFdx(uv), dFdy(uv));
  vec2 at = uv;
  if (across != uv1 && abs(determinant(picture)) > 1e-12) {
    at = uv + atlas * inverse(picture) * (across - uv1);
    at.y = clamp(at.y, 0.0, 1.0);
  }
  vec4 surface = Sample(_MainTex, at + _ScrollSpeed * _Time + vec2(_TileOffset, 0.0)) * color;

  surface.rgb = min(surface.rgb + _GlowColor.rgb * _Brightness * smoothstep(0.2, 0.9, max(surface.r, surface.g)), 1.0);
  float along = dot(uv1 - 0.5, normalize(_WipeDirection)) + 0.5;
  float edge = mix(-_WipeSoftness, 1.0 + _WipeSoftness, _Percentage);
  surface.a *= _Alpha * (1.0 - smoothstep(edge - _WipeSoftness, edge, along));
  surface.a *= step(_Range, Noise(uv1 * _DissolveScale) * 0.98 + 0.01);
  return surface;
}
