// A sign that lights up, all but its ink and its dark field.
uniform float _Brightness = 0.0;

vec4 Shade() {
  vec4 surface = Texel() * color;
  surface.rgb += vec3(1.0, 0.9, 0.35) * _Brightness * smoothstep(0.2, 0.9, max(surface.r, surface.g));
  return vec4(min(surface.rgb, 1.0), surface.a);
}
