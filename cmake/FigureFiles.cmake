# The hypercube's two files as the programs name them: its entry of kFigureFiles in
# figure/FigureFiles.h (the slot kHypercubeSlot), read at configure time so that the build's
# pictures and their dependencies follow that table. Sets QUADREL_HYPERCUBE_VERTICES and
# QUADREL_HYPERCUBE_MATRIX to the files' full paths.
set(quadrel_figure_table ${PROJECT_SOURCE_DIR}/figure/FigureFiles.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quadrel_figure_table})
file(STRINGS ${quadrel_figure_table} quadrel_slot_line REGEX "kHypercubeSlot = [0-9]+")
string(REGEX REPLACE ".*kHypercubeSlot = ([0-9]+).*" "\\1" quadrel_hypercube_slot
                     "${quadrel_slot_line}")
file(STRINGS ${quadrel_figure_table} quadrel_figure_entries REGEX "^ *{\"[^\"]+\", \"[^\"]+\"},")
list(GET quadrel_figure_entries ${quadrel_hypercube_slot} quadrel_hypercube_entry)
string(REGEX REPLACE "^ *{\"([^\"]+)\", \"([^\"]+)\"},.*" "\\1;\\2" quadrel_hypercube_files
                     "${quadrel_hypercube_entry}")
string(REPLACE "\\\\" "/" quadrel_hypercube_files "${quadrel_hypercube_files}")
list(GET quadrel_hypercube_files 0 quadrel_vertex_file)
list(GET quadrel_hypercube_files 1 quadrel_matrix_file)
set(QUADREL_HYPERCUBE_VERTICES ${PROJECT_SOURCE_DIR}/${quadrel_vertex_file})
set(QUADREL_HYPERCUBE_MATRIX ${PROJECT_SOURCE_DIR}/${quadrel_matrix_file})
