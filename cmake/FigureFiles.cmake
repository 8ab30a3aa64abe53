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

# The figure chooser's polytopes: each row of kFigureChoices in model/FigureChoices.cpp that names
# its two files, in the chooser's order. Sets QUADREL_POLYTOPE_VERTICES and
# QUADREL_POLYTOPE_MATRICES to the files' full paths, one pair at each index.
set(quadrel_choice_table ${PROJECT_SOURCE_DIR}/model/FigureChoices.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quadrel_choice_table})
file(STRINGS ${quadrel_choice_table} quadrel_choice_rows REGEX "\"[^\"]+\", \"[^\"]+\",")
set(QUADREL_POLYTOPE_VERTICES "")
set(QUADREL_POLYTOPE_MATRICES "")
foreach(quadrel_row IN LISTS quadrel_choice_rows)
    string(REGEX REPLACE ".*\"([^\"]+)\", \"([^\"]+)\",.*" "\\1;\\2" quadrel_row_files
                         "${quadrel_row}")
    list(GET quadrel_row_files 0 quadrel_vertex_file)
    list(GET quadrel_row_files 1 quadrel_matrix_file)
    list(APPEND QUADREL_POLYTOPE_VERTICES ${PROJECT_SOURCE_DIR}/${quadrel_vertex_file})
    list(APPEND QUADREL_POLYTOPE_MATRICES ${PROJECT_SOURCE_DIR}/${quadrel_matrix_file})
endforeach()
