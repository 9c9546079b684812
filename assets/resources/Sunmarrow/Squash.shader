// A cut-out squashed in height about a level of the world, as the geyser is while it spouts.
uniform float _SquashScale = 1.0;
uniform float _SquashOriginY = 0.0; // of the object, in its own units

#pragma vertex
vec3 Displace(vec3 position) { return vec3(position.x * (2.0 - _SquashScale), _SquashOriginY + (position.y - _SquashOriginY) * _SquashScale, position.z); }

#pragma fragment
vec4 Shade() { return Texel() * color; }
