// A swatch's shape, tinted, with the thumbnail of a pattern or a stamp laid on it.
uniform sampler2D _Texture = clear;
uniform float _Zoom = 1.0;

#pragma fragment
vec4 Shade() {
  vec4 shape = Texel() * color;
  vec4 thumbnail = Sample(_Texture, Tiled((uv1 - 0.5) / _Zoom + 0.5, _Texture_ST));
  return vec4(mix(shape.rgb, thumbnail.rgb, thumbnail.a), shape.a);
}
