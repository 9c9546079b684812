// The painting under the page's lines.
#pragma blend Opaque
uniform sampler2D _LineArt = clear;

#pragma fragment
vec4 Shade() {
  vec4 ink = Sample(_LineArt, uv0);
  return vec4(mix(Texel().rgb, ink.rgb, ink.a), 1.0);
}
