// A surface under the baked light that `TemplateLightmapData` gives its renderer.
#pragma blend Opaque
uniform sampler2D _Lightmap;

vec4 Shade() {
  vec4 surface = Texel() * color;
  surface.rgb *= Sample(_Lightmap, Tiled(uv1, _Lightmap_ST)).rgb;
  return surface;
}
