// A part of the spinning wheel that glows as it speeds up. With _Solid 1 the picture stays and brightens; otherwise it
// is a glow that shows only as far as it fades in.
uniform float _Fade = 0.0;  // 0..1
uniform float _Solid = 0.0;

vec4 Shade() {
  vec4 surface = Texel() * color;
  vec3 bright = min(surface.rgb + vec3(0.45, 0.3, 0.05) * _Fade, vec3(1.0));
  return _Solid > 0.5 ? vec4(bright, surface.a) : vec4(surface.rgb, surface.a * _Fade);
}
