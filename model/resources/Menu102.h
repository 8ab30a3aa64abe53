#pragma once

// Menu 102, the menu bar, as data: one row per entry in display order. A row of depth 0 stands
// in the bar, depth 1 in its submenu, depth 2 in a submenu of that. An entry with command id 0
// opens a submenu made of the deeper rows that follow it. No mnemonics, shortcuts or separators.
// The menu bar is built from these rows and the commands are handled from them: a projection
// item carries the stage and the kind code it selects.
#include <span>

#include "model/Texts.h"

enum class ProjectionStage { kNone, k2D, k3D };

struct MenuRow {
    int depth;
    TextId text;
    int commandId;  // 0 for a submenu
    ProjectionStage stage = ProjectionStage::kNone;
    int kindCode = 0;  // for a projection item: the code it selects
    bool IsProjection() const { return stage != ProjectionStage::kNone; }
};

std::span<const MenuRow> Menu102();
// The item of a command id, or null.
const MenuRow* FindMenuRow(int commandId);
// The projection item that selects `kindCode` for `stage`, or null.
const MenuRow* FindProjectionRow(ProjectionStage stage, int kindCode);

// Command ids of the items that are not projections.
enum MenuCommandId : int {
    kCmdTetrahedron = 40007,  // no handler: always greyed
    kCmdHypercube = 40008,
    kCmdMore = 40012,  // no handler: always greyed
    kCmdExit = 40044,
    kCmdScenario = 40073,
    kCmdWebPage = 40076,
    kCmdKeys = 57670,
};
