
#include "figure/Figure.h"
#include "figure/Trigonometry.h"

namespace {

// A rotation turns two coordinates and is named by the plane that stays fixed. Taking the two
// in the order x, y, z, q, `towardLater` says whether a positive angle turns the earlier axis
// toward the later one (a' = a cos - b sin, b' = a sin + b cos) or the later toward the earlier
// (a' = a cos + b sin, b' = b cos - a sin).
struct RotationPlane {
    ActionCode code;
    double Point4D::*first;
    double Point4D::*second;
    bool towardLater;
};

// In the order of Rotate's arguments.
constexpr RotationPlane kRotationPlanes[] = {
    {kActionRotateXY, &Point4D::z, &Point4D::q, false},
    {kActionRotateXZ, &Point4D::y, &Point4D::q, true},
    {kActionRotateXQ, &Point4D::y, &Point4D::z, false},
    {kActionRotateYZ, &Point4D::x, &Point4D::q, true},
    {kActionRotateYQ, &Point4D::x, &Point4D::z, true},
    {kActionRotateZQ, &Point4D::x, &Point4D::y, false},
};

constexpr double Point4D::*kAxes[] = {&Point4D::x, &Point4D::y, &Point4D::z, &Point4D::q};
constexpr ActionCode kReflectCodes[] = {kActionReflectYZQ, kActionReflectXZQ, kActionReflectXYQ,
                                        kActionReflectXYZ};
constexpr ActionCode kMoveCodes[] = {kActionMoveX, kActionMoveY, kActionMoveZ, kActionMoveQ};

void Turn(Point4D& v, const RotationPlane& plane, double cosine, double sine) {
    const double a = v.*plane.first;
    const double b = v.*plane.second;
    if (plane.towardLater) {
        v.*plane.first = a * cosine - b * sine;
        v.*plane.second = a * sine + b * cosine;
    } else {
        v.*plane.first = a * cosine + b * sine;
        v.*plane.second = b * cosine - a * sine;
    }
}

}  // namespace

void CFigure::Rotate(double aboutXY, double aboutXZ, double aboutXQ, double aboutYZ, double aboutYQ,
                     double aboutZQ) {
    const double angles[] = {aboutXY, aboutXZ, aboutXQ, aboutYZ, aboutYQ, aboutZQ};
    AboutCenter([&] {
        // Each turn acts on the result of the ones before it, in argument order.
        for (int plane = 0; plane < 6; ++plane) {
            const double angle = angles[plane];
            if (angle == 0) {  // -0.0 counts as zero
                continue;
            }
            m_lastAction = kRotationPlanes[plane].code;
            const double sine = Sine(angle);
            const double cosine = Cosine(angle);
            for (int i = 0; i < m_vertexCount; ++i) {
                Turn(m_vertices[i], kRotationPlanes[plane], cosine, sine);
            }
        }
    });
}

void CFigure::Scale(double fx, double fy, double fz, double fq) {
    AboutCenter([&] {
        // Only the x factor decides between stretch and shrink.
        m_lastAction = fx > 1 ? kActionStretch : kActionShrink;
        for (int i = 0; i < m_vertexCount; ++i) {
            Point4D& v = m_vertices[i];
            v.x = fx * v.x;
            v.y = fy * v.y;
            v.z = fz * v.z;
            v.q = fq * v.q;
        }
    });
}

void CFigure::Reflect(int fx, int fy, int fz, int fq) {
    const int factors[] = {fx, fy, fz, fq};
    AboutCenter([&] {
        for (int axis = 0; axis < 4; ++axis) {
            if (factors[axis] < 0) {  // a later hit replaces an earlier one
                m_lastAction = kReflectCodes[axis];
            }
        }
        for (int i = 0; i < m_vertexCount; ++i) {
            for (int axis = 0; axis < 4; ++axis) {
                m_vertices[i].*kAxes[axis] *= static_cast<double>(factors[axis]);
            }
        }
    });
}

void CFigure::Move(double dx, double dy, double dz, double dq) {
    const double offsets[] = {dx, dy, dz, dq};
    for (int axis = 0; axis < 4; ++axis) {
        if (offsets[axis] != 0) {  // a later hit replaces an earlier one
            m_lastAction = kMoveCodes[axis];
        }
    }
    Translate(dx, dy, dz, dq);
    ComputeCenter();
}
