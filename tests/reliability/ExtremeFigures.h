#pragma once

// Figures at the limits of what the window draws, as the two files of the hypercube's entry:
// the hypercube stretched far beyond the window, vertices on and behind the singular planes of
// the central projections, the largest figure the files can hold and the empty one. Shared by
// the reliability tests and the paint benchmark.
#include <QByteArray>
#include <QList>
#include <QString>

struct ExtremeFigure {
    const char* name;
    QByteArray vertexFile;  // empty: the shipped hypercube's files
    QByteArray matrixFile;
    int stretchPresses;  // Page Up presses after start-up
};

// The figures' coordinates are chosen about their centre, which start-up moves by (150, 50):
// the central kinds divide by 1 + 0.01 (x, y, z, q) of a vertex's centred coordinates (only
// some of them, by kind), so a centred q or z of -100 lies on a singular plane and -200 behind.
QList<ExtremeFigure> ExtremeFigures();
