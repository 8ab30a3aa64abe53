# The figure core, plain C++ with no toolkit: one definition shared by the desktop build and the
# web edition's own build, both of which set QUADREL_SOURCE_DIR to the repository's root.
add_library(quadrel_core STATIC
    ${QUADREL_SOURCE_DIR}/figure/Figure.cpp
    ${QUADREL_SOURCE_DIR}/figure/FigureFile.cpp
    ${QUADREL_SOURCE_DIR}/figure/LoadFigure.cpp
    ${QUADREL_SOURCE_DIR}/figure/Trigonometry.cpp
    ${QUADREL_SOURCE_DIR}/transform/Transform.cpp
    ${QUADREL_SOURCE_DIR}/projection/ProjectionKinds.cpp
    ${QUADREL_SOURCE_DIR}/projection/Projections.cpp
    ${QUADREL_SOURCE_DIR}/projection/DrawFigure.cpp
)
target_include_directories(quadrel_core PUBLIC ${QUADREL_SOURCE_DIR})
# The projections and transformations are specified term by term; a fused multiply-add
# would change their last bits.
target_compile_options(quadrel_core PUBLIC -ffp-contract=off)
