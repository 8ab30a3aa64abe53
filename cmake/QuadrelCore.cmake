# The figure core, plain C++ with no toolkit: one definition shared by the desktop build and the
# web edition's own build, both of which set QUADREL_SOURCE_DIR to the repository's root and
# include QuadrelBuild.cmake first.
quadrel_add_library(quadrel_core
    SOURCES
        ${QUADREL_SOURCE_DIR}/figure/Figure.cpp
        ${QUADREL_SOURCE_DIR}/figure/FigureFile.cpp
        ${QUADREL_SOURCE_DIR}/figure/LoadFigure.cpp
        ${QUADREL_SOURCE_DIR}/figure/Trigonometry.cpp
        ${QUADREL_SOURCE_DIR}/transform/Transform.cpp
        ${QUADREL_SOURCE_DIR}/projection/ProjectionKinds.cpp
        ${QUADREL_SOURCE_DIR}/projection/Projections.cpp
        ${QUADREL_SOURCE_DIR}/projection/DrawFigure.cpp
        ${QUADREL_SOURCE_DIR}/projection/RasterSurface.cpp
        ${QUADREL_SOURCE_DIR}/projection/ScaledPicture.cpp
    PUBLISH figure transform projection)
target_link_libraries(quadrel_core PRIVATE quadrel_exact_arithmetic)
