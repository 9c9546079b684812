// Two wheels of light that turn against each other around a portal.
uniform float _EffectsLayer1Rotation = 5.0;
uniform float _EffectsLayer2Rotation = 7.5;

vec4 Shade() {
  vec2 place = uv1 * 2.0 - 1.0;
  float radius = length(place), angle = atan(place.y, place.x);
  float rays = smoothstep(-0.2, 0.2, sin(12.0 * (angle + _Time * _EffectsLayer1Rotation * 0.03)));
  float curls = 0.5 + 0.5 * sin(5.0 * (angle - _Time * _EffectsLayer2Rotation * 0.1) + radius * 9.0);
  return color * vec4(1, 1, 1, smoothstep(1.0, 0.55, radius) * (0.25 + 0.55 * rays + 0.2 * curls));
}
