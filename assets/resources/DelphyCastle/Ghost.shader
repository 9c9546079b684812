// A ghost that rises into sight from the bottom as the scroll goes from 0 to 1, and fades at its end.
uniform float _ScrollAmount = 0.0; // 0..1

vec4 Shade() {
  vec4 surface = Texel() * color;
  float edge = _ScrollAmount * 1.5 + 0.04 * sin(uv1.x * 18.0 + _Time * 6.0);
  float shown = clamp((edge - uv1.y) / 0.15, 0.0, 1.0);
  float fade = 1.0 - smoothstep(0.75, 1.0, _ScrollAmount);
  return vec4(surface.rgb, surface.a * shown * fade * 0.9);
}
