#pragma once

// The eight projection operations with their arguments written out, each one projection step of
// the slot about its centre (CFigure::Project3D, Project2D) with its formula, as the kind tables'
// rows run them.
#include "figure/Figure.h"
#include "projection/ProjectionKinds.h"

inline void ProjectOrtho3D(CFigure& figure) {
    figure.Project3D(Ortho3D, nullptr);
}

inline void ProjectAxono3D(CFigure& figure, double alpha, double beta, double gamma) {
    const double args[] = {alpha, beta, gamma};
    figure.Project3D(Axono3D, args);
}

inline void ProjectOblique3D(CFigure& figure, double kx, double ky, double kz) {
    const double args[] = {kx, ky, kz};
    figure.Project3D(Oblique3D, args);
}

inline void ProjectCentral3D(CFigure& figure, double px, double py, double pz, double pq) {
    const double args[] = {px, py, pz, pq};
    figure.Project3D(Central3D, args);
}

inline void ProjectOrtho2D(CFigure& figure) {
    figure.Project2D(Ortho2D, nullptr);
}

inline void ProjectAxono2D(CFigure& figure, double alpha, double beta) {
    const double args[] = {alpha, beta};
    figure.Project2D(Axono2D, args);
}

inline void ProjectOblique2D(CFigure& figure, double kx, double ky) {
    const double args[] = {kx, ky};
    figure.Project2D(Oblique2D, args);
}

inline void ProjectCentral2D(CFigure& figure, double px, double py, double pz) {
    const double args[] = {px, py, pz};
    figure.Project2D(Central2D, args);
}
