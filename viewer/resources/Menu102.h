#pragma once

// Menu 102, the menu bar, as data: one row per entry in display order. A row of depth 0 stands
// in the bar, depth 1 in its submenu, depth 2 in a submenu of that. An entry with command id 0
// opens a submenu made of the deeper rows that follow it. No mnemonics, shortcuts or separators.
#include <span>

struct MenuRow {
    int depth;
    const char* text;  // UTF-8
    int commandId;     // 0 for a submenu
};

std::span<const MenuRow> Menu102();

enum class ProjectionStage { k2D, k3D };

// The projection commands: the menu id, the stage whose kind it selects and the kind code.
struct ProjectionCommand {
    int commandId;
    ProjectionStage stage;
    int kindCode;
};

std::span<const ProjectionCommand> ProjectionCommands();

// Command ids of the other menu items.
enum MenuCommandId : int {
    kCmdTetrahedron = 40007,  // no handler: always greyed
    kCmdHypercube = 40008,
    kCmdMore = 40012,  // no handler: always greyed
    kCmdExit = 40044,
    kCmdScenario = 40073,
    kCmdWebPage = 40076,
    kCmdKeys = 57670,
};
