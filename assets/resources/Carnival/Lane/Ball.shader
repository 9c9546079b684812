// A spotted ball. The lane slides it without turning it, so the spots roll with its distance along the lane.
#pragma blend Opaque
#pragma one-sided
uniform float _ColorMultiplier = 1.0;
uniform float _Radius = 0.38;
uniform vec4 _SpotColor = #fff6e5;

vec4 Shade() {
  float rolled = _Model[3].z / _Radius;
  vec3 at = normalize(localPosition);
  at.yz = mat2(cos(rolled), -sin(rolled), sin(rolled), cos(rolled)) * at.yz;
  at.xy = mat2(0.8, 0.6, -0.6, 0.8) * at.xy;
  float spot = smoothstep(0.92, 0.94, max(abs(at.x), max(abs(at.y), abs(at.z))));
  float light = dot(normalize(normal), normalize(vec3(-0.45, 0.7, -0.55)));
  vec3 tone = mix(color.rgb, _SpotColor.rgb, spot) * mix(0.82, 1.0, smoothstep(0.0, 0.2, light));
  return vec4(tone * _ColorMultiplier, 1.0);
}
