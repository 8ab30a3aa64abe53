/*
 * Keeps the menu bar and the projection commands as two constant tables and hands each out as a
 * read-only span. The tables meet only in the command id: a menu row gives an item its place and
 * text, a projection row the stage and kind code for that id. A new projection item therefore
 * needs a row in both.
 */
#include "viewer/resources/Menu102.h"

namespace {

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
    {1, "ортографическая", 40025},
    {1, "аксонометрические", 0},
    {2, "диметрия", 40028},
    {2, "изометрия", 40027},
    {2, "триметрия", 40029},
    {1, "косоугольные", 0},
    {2, "свободная", 40030},
    {2, "кабинетная", 40031},
    {1, "центральные", 0},
    {2, "одноточечная", 40040},
    {2, "двухточечная", 40041},
    {2, "трёхточечная", 40042},
    {0, "проекция на 3D", 0},
    {1, "ортографическая", 40050},
    {1, "аксонометрические", 0},
    {2, "диметрия", 40067},
    {2, "три орта равны", 40071},
    {2, "изометрия", 40048},
    {2, "триметрия", 40068},
    {1, "косоугольная", 0},
    {2, "свободная", 40055},
    {2, "кабинетная", 40054},
    {1, "центральные", 0},
    {2, "одноточечная", 40061},
    {2, "двухточечная", 40062},
    {2, "трёхточечная", 40063},
    {2, "чеырёхточечная", 40064},
    {0, "сценарий", kCmdScenario},
    {0, "помощь", 0},
    {1, "в инет", kCmdWebPage},
    {1, "клавиши", kCmdKeys},
};

// Ids don't follow the kind codes, so none can be computed from another: kinds 5 and 6 are 40030
// and 40031 in 2D, but 40055 and 40054 in 3D. A code needs its stage beside it, since 1 to 9 occur
// in both; 10 and 20 occur in 3D only.
constexpr ProjectionCommand kProjectionCommands[] = {
    {40025, ProjectionStage::k2D, 1}, {40028, ProjectionStage::k2D, 3},
    {40027, ProjectionStage::k2D, 2}, {40029, ProjectionStage::k2D, 4},
    {40030, ProjectionStage::k2D, 5}, {40031, ProjectionStage::k2D, 6},
    {40040, ProjectionStage::k2D, 7}, {40041, ProjectionStage::k2D, 8},
    {40042, ProjectionStage::k2D, 9}, {40050, ProjectionStage::k3D, 1},
    {40067, ProjectionStage::k3D, 3}, {40071, ProjectionStage::k3D, 20},
    {40048, ProjectionStage::k3D, 2}, {40068, ProjectionStage::k3D, 4},
    {40055, ProjectionStage::k3D, 5}, {40054, ProjectionStage::k3D, 6},
    {40061, ProjectionStage::k3D, 7}, {40062, ProjectionStage::k3D, 8},
    {40063, ProjectionStage::k3D, 9}, {40064, ProjectionStage::k3D, 10},
};

}  // namespace

// The span points into a table of static lifetime, so callers may keep it.
std::span<const MenuRow> Menu102() {
    return kMenu102;
}
// The length comes from the array itself, so an added row needs no count changed.
std::span<const ProjectionCommand> ProjectionCommands() {
    return kProjectionCommands;
}
