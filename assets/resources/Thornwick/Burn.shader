// Flames over a tree's crown: they flare up as the fire amount rises and die away as the fire alpha falls.
uniform float _FireAmount = 0.0; // 0..1
uniform float _FireAlpha = 0.0;  // 0..1

vec4 Shade() {
  vec4 surface = Texel() * color;
  float flicker = Noise(vec2(uv1.x * 6.0, uv1.y * 4.0 - _Time * 2.5));
  float crown = smoothstep(0.35, 0.5, uv1.y);
  float flame = clamp(flicker * 1.4 - (1.0 - _FireAmount) - (1.0 - crown) * 0.8, 0.0, 1.0);
  vec3 fire = mix(vec3(1.0, 0.35, 0.2), vec3(1.0, 0.85, 0.3), flicker);
  return vec4(fire, surface.a * flame * _FireAlpha);
}
