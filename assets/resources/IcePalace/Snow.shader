// Snow that settles in patches as the level falls from 1 to -1. The snow layer itself shows only where it has
// settled; other surfaces turn a little whiter. Cheap waves stand in for noise, which a software renderer would pay
// for even where no snow lies.
uniform float _SnowLevel = 1.0;                       // 1 none, -1 all
uniform vec4 _SnowDirection = vec4(0.0, 0.0, 1.0, 1.0); // w is how thick it lies
uniform float _SnowLayer = 0.0;                       // 1 for the snow itself

vec4 Shade() {
  vec4 surface = Texel() * color;
  float amount = clamp((1.0 - _SnowLevel) * 0.5, 0.0, 1.0) * _SnowDirection.w;
  float patches = 0.5 + 0.2 * (sin(worldPosition.x * 3.1) + sin(worldPosition.y * 4.7 + worldPosition.x * 1.3));
  float settled = smoothstep(patches - 0.1, patches + 0.1, amount * 1.2 - 0.1);
  return _SnowLayer > 0.5 ? vec4(surface.rgb, surface.a * settled)
                          : vec4(mix(surface.rgb, vec3(0.96, 0.98, 1.0), amount * 0.35), surface.a);
}
