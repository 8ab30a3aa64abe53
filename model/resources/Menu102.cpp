#include "model/resources/Menu102.h"

namespace {

constexpr ProjectionStage k2D = ProjectionStage::k2D;
constexpr ProjectionStage k3D = ProjectionStage::k3D;

// Under both axonometric submenus "диметрия" comes first but selects 3, "изометрия" 2. The 2D
// oblique submenu is "косоугольные", the 3D one "косоугольная"; "чеырёхточечная" is as shipped.
constexpr MenuRow kMenu102[] = {
    {0, "файл", 0},
    {1, "загрузить", 0},
    {2, "тетраэдр", kCmdTetrahedron},
    {2, "гиперкуб", kCmdHypercube},
    {2, "ещё", kCmdMore},
    {1, "выход", kCmdExit},
    {0, "проекция на 2D", 0},
    {1, "ортографическая", 40025, k2D, 1},
    {1, "аксонометрические", 0},
    {2, "диметрия", 40028, k2D, 3},
    {2, "изометрия", 40027, k2D, 2},
    {2, "триметрия", 40029, k2D, 4},
    {1, "косоугольные", 0},
    {2, "свободная", 40030, k2D, 5},
    {2, "кабинетная", 40031, k2D, 6},
    {1, "центральные", 0},
    {2, "одноточечная", 40040, k2D, 7},
    {2, "двухточечная", 40041, k2D, 8},
    {2, "трёхточечная", 40042, k2D, 9},
    {0, "проекция на 3D", 0},
    {1, "ортографическая", 40050, k3D, 1},
    {1, "аксонометрические", 0},
    {2, "диметрия", 40067, k3D, 3},
    {2, "три орта равны", 40071, k3D, 20},
    {2, "изометрия", 40048, k3D, 2},
    {2, "триметрия", 40068, k3D, 4},
    {1, "косоугольная", 0},
    {2, "свободная", 40055, k3D, 5},
    {2, "кабинетная", 40054, k3D, 6},
    {1, "центральные", 0},
    {2, "одноточечная", 40061, k3D, 7},
    {2, "двухточечная", 40062, k3D, 8},
    {2, "трёхточечная", 40063, k3D, 9},
    {2, "чеырёхточечная", 40064, k3D, 10},
    {0, "сценарий", kCmdScenario},
    {0, "помощь", 0},
    {1, "в инет", kCmdWebPage},
    {1, "клавиши", kCmdKeys},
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
