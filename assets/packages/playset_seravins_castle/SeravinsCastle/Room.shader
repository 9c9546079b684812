// The palace's room surfaces: the picture × colour, with what the rooms' props change in it. Moldric's torches light
// it warm (1) or dim it (0.5); the bedroom lantern throws a pool of light below it; the curtains' tint comes in through
// _Color and leaves a soft shadow along _FakeShadowDirection; and the throne turns it red, all at once (_Evil) or
// within a circle round _Position that grows with _Radius (_Percentage is the strength of the circle).
uniform float _TorchLight = 1.0;
uniform vec4 _FakeShadowDirection = vec4(0.0, 0.0, 0.0, 0.0);
uniform mat4 _rotationMatrix;
uniform vec4 _LightPosition = vec4(0.0, 0.0, 0.0, 0.0);
uniform float _LanternStrength = 0.0;
uniform float _Evil = 0.0;
uniform vec4 _Position = vec4(0.0, 0.0, 0.0, 0.0);
uniform float _Radius = 0.0;
uniform float _Percentage = 0.0;

#pragma fragment
vec4 Shade() {
  vec4 surface = Texel() * color;

  // The shadow falls across the picture, at most a fifth.
  vec2 shadow = _FakeShadowDirection.xy;
  if (dot(shadow, shadow) > 0.0) surface.rgb *= 1.0 - 0.2 * clamp(dot(uv1 - 0.5, normalize(shadow)) + 0.5, 0.0, 1.0);

  // Torch light: dim is bluish and dark, lit is warm.
  float torch = clamp((_TorchLight - 0.5) * 2.0, 0.0, 1.0);
  surface.rgb *= mix(vec3(0.45, 0.45, 0.62), vec3(1.08, 1.0, 0.9), torch);

  // The lantern: brightest just below it, in its own frame, so that the pool swings with it.
  if (_LanternStrength > 0.0) {
    vec3 local = (_rotationMatrix * vec4(worldPosition - _LightPosition.xyz, 0.0)).xyz;
    float below = clamp(-local.y / 6.0 + 0.6, 0.0, 1.0);
    float pool = exp(-dot(local.xz, local.xz) / 30.0 - local.y * local.y / 60.0) * below;
    surface.rgb += vec3(1.0, 0.85, 0.45) * pool * _LanternStrength * surface.a;
  }

  // The evil look: a red, purple-shadowed version of the same picture.
  float inside = _Percentage * (1.0 - smoothstep(_Radius - 1.2, _Radius, distance(worldPosition.xy, _Position.xy)));
  float evil = clamp(max(_Evil, inside), 0.0, 1.0);
  float light = dot(surface.rgb, vec3(0.3, 0.5, 0.2));
  vec3 red = mix(vec3(0.22, 0.05, 0.2), vec3(1.0, 0.32, 0.3), light);
  surface.rgb = mix(surface.rgb, red, evil);
  return surface;
}
