#pragma once

#include "Engine/core/Maths.h"

namespace zeph {

class RenderTarget;

/// What an eye sees of the plane one metre ahead of it. Need not be centred.
using FieldOfView = Box2;

/// The centred field of view of a picture of that size.
FieldOfView CentredFieldOfView(float verticalAngle, Extent size);

/// One eye, and where its picture goes.
struct View {
    Pose Eye;
    FieldOfView Field;
    RenderTarget* Target = nullptr;

    /// From the eye's left-handed frame into OpenGL's clip space: the one place where drawing
    /// meets OpenGL's conventions.
    Mat4 Projection(float nearPlane, float farPlane) const;
};

/// Whether any of a box may be seen, given the matrix from its frame into clip space.
bool MayBeSeen(const Bounds& bounds, const Mat4& toClip);

}  // namespace zeph
