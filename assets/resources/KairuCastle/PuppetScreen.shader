// The lamp-lit paper of the puppet screen: _Alpha lights it up from the dark screen beneath, and _Brightness is how
// strongly the lamp shines through it.
uniform float _Alpha = 0.0;
uniform float _Brightness = 1.0;

vec4 Shade() {
  vec4 surface = Texel() * color;
  surface.rgb = min(surface.rgb * _Brightness, 1.0);
  surface.a *= _Alpha;
  return surface;
}
