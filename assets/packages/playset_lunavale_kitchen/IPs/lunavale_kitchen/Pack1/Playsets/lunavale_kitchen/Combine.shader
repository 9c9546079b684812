// Lays a layer of dirt over the kitchen floor's picture: the dirt's colour where it is opaque, the floor elsewhere.
uniform sampler2D _SecTex = clear;
uniform sampler2D _FilTex = clear;

#pragma fragment
vec4 Shade() {
  vec4 dirt = Sample(_SecTex, uv0);
  float cover = dirt.a * Sample(_FilTex, uv0).a;
  return vec4(mix(Texel().rgb, dirt.rgb, cover), 1.0);
}
