// Lava, or anything that flows, moved across by the two-dimensional time that its helper feeds it, and glowing. A
// rounded one is a pool with soft corners and a bright rim, not a square.
uniform vec4 _InputTime = vec4(0.0);
uniform vec2 _FlowDirection = vec2(0.0, 1.0); // how much of each axis of the time moves the picture
uniform float _Glow = 0.15;
uniform float _Rounded = 0.0;

vec4 Shade() {
  vec2 moved = uv + _InputTime.xy * _FlowDirection;
  vec4 surface = Sample(_MainTex, moved) * color;
  float pulse = 0.5 + 0.5 * sin(_Time * 2.0 + uv1.x * 6.0 + uv1.y * 4.0);
  surface.rgb = min(surface.rgb + vec3(1.0, 0.75, 0.3) * _Glow * pulse, vec3(1.0));
  vec2 centred = abs(uv1 - vec2(0.5)) * 2.0;
  float edge = pow(pow(centred.x, 4.0) + pow(centred.y, 4.0), 0.25);
  surface.rgb = mix(surface.rgb, vec3(1.0, 0.85, 0.4), _Rounded * smoothstep(0.86, 0.95, edge));
  surface.a *= 1.0 - _Rounded * smoothstep(0.95, 1.0, edge);
  return surface;
}
