// The savanna's sky: its colours come from the mesh, and two cloud textures drift over it, one thinning the other.
uniform sampler2D _CloudPattern = repeat;
uniform sampler2D _CloudInterference = repeat;
uniform vec4 _CloudPattern_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform vec4 _CloudInterference_ST = vec4(1.0, 1.0, 0.0, 0.0);

vec4 Shade() {
  vec4 sky = color;
  vec4 clouds = Sample(_CloudPattern, Tiled(uv1, _CloudPattern_ST));
  float haze = Sample(_CloudInterference, Tiled(uv1, _CloudInterference_ST)).a;
  float cover = clouds.a * (0.75 + 0.25 * haze) * smoothstep(0.25, 0.55, uv1.y);
  sky.rgb = mix(sky.rgb, clouds.rgb, cover);
  sky.rgb += vec3(haze * 0.08);
  return sky;
}
