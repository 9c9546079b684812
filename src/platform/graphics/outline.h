#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"

inline namespace Engine {

struct CameraView;
class Mesh;
class Painter;

/// Draws a smooth line, `width` world units wide, along the silhouette and the sharp edges of a solid that is already
/// drawn. At width 0 it is a hairline along the silhouette, tinted by the vertices. That smooths the solid's edge for
/// far less than multisampling the whole frame would cost.
void DrawOutline(Painter& painter, const CameraView& view, Mesh& mesh, const Mat4& placement, float width,
                 const Color& color);

}  // namespace Engine
