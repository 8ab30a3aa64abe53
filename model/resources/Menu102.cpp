#include "model/resources/Menu102.h"

namespace {

constexpr ProjectionStage k2D = ProjectionStage::k2D;
constexpr ProjectionStage k3D = ProjectionStage::k3D;
using T = TextId;

// Under both axonometric submenus the dimetric item comes first but selects 3, the isometric 2.
// The texts are the catalogue's (po/ru.po), which notes what is as shipped.
constexpr MenuRow kMenu102[] = {
    {0, T::menu_file, 0},
    {1, T::menu_file_load, 0},
    {2, T::menu_file_tetrahedron, kCmdTetrahedron},
    {2, T::menu_file_hypercube, kCmdHypercube},
    {2, T::menu_file_more, kCmdMore},
    {1, T::menu_file_exit, kCmdExit},
    {0, T::menu_proj2d, 0},
    {1, T::menu_proj2d_orthographic, 40025, k2D, 1},
    {1, T::menu_proj2d_axonometric, 0},
    {2, T::menu_proj2d_dimetric, 40028, k2D, 3},
    {2, T::menu_proj2d_isometric, 40027, k2D, 2},
    {2, T::menu_proj2d_trimetric, 40029, k2D, 4},
    {1, T::menu_proj2d_oblique, 0},
    {2, T::menu_proj2d_free, 40030, k2D, 5},
    {2, T::menu_proj2d_cabinet, 40031, k2D, 6},
    {1, T::menu_proj2d_central, 0},
    {2, T::menu_proj2d_one_point, 40040, k2D, 7},
    {2, T::menu_proj2d_two_point, 40041, k2D, 8},
    {2, T::menu_proj2d_three_point, 40042, k2D, 9},
    {0, T::menu_proj3d, 0},
    {1, T::menu_proj3d_orthographic, 40050, k3D, 1},
    {1, T::menu_proj3d_axonometric, 0},
    {2, T::menu_proj3d_dimetric, 40067, k3D, 3},
    {2, T::menu_proj3d_three_equal, 40071, k3D, 20},
    {2, T::menu_proj3d_isometric, 40048, k3D, 2},
    {2, T::menu_proj3d_trimetric, 40068, k3D, 4},
    {1, T::menu_proj3d_oblique, 0},
    {2, T::menu_proj3d_free, 40055, k3D, 5},
    {2, T::menu_proj3d_cabinet, 40054, k3D, 6},
    {1, T::menu_proj3d_central, 0},
    {2, T::menu_proj3d_one_point, 40061, k3D, 7},
    {2, T::menu_proj3d_two_point, 40062, k3D, 8},
    {2, T::menu_proj3d_three_point, 40063, k3D, 9},
    {2, T::menu_proj3d_four_point, 40064, k3D, 10},
    {0, T::menu_scenario, kCmdScenario},
    {0, T::menu_help, 0},
    {1, T::menu_help_web, kCmdWebPage},
    {1, T::menu_help_keys, kCmdKeys},
};

}  // namespace

std::span<const MenuRow> Menu102() {
    return kMenu102;
}

const MenuRow* FindMenuRow(int commandId) {
    for (const MenuRow& row : kMenu102) {
        if (row.commandId != 0 && row.commandId == commandId) {
            return &row;
        }
    }
    return nullptr;
}

const MenuRow* FindProjectionRow(ProjectionStage stage, int kindCode) {
    for (const MenuRow& row : kMenu102) {
        if (row.IsProjection() && row.stage == stage && row.kindCode == kindCode) {
            return &row;
        }
    }
    return nullptr;
}
