#pragma once

// The pair of projection kinds a figure is drawn with, and the one rule by which a kind is
// chosen: through the menu item that selects it, as the window's user chooses it.
#include "figure/Figure.h"
#include "model/resources/Menu102.h"

// The two kinds of a figure: 4D-to-3D, then 3D-to-2D.
struct ProjectionPair {
    int proj3DKind;
    int proj2DKind;
    bool operator==(const ProjectionPair&) const = default;
};

// The kinds every front end starts with: those of a fresh slot, which the start-up scene's load
// keeps.
inline constexpr ProjectionPair kStartUpKinds{kFreshProj3DKind, kFreshProj2DKind};

ProjectionPair PairOf(const CFigure& figure);
// Gives the figure these kinds; nothing else of it changes.
void SetPair(CFigure& figure, ProjectionPair pair);

// The pair once the projection item `row` is chosen: its stage takes the code the item selects,
// the other stage keeps its kind.
ProjectionPair AfterItem(ProjectionPair pair, const MenuRow& row);
// The pair once the item of `stage` that selects `kindCode` is chosen; unchanged when no item
// selects that code, as no item can be chosen then.
ProjectionPair AfterChoosing(ProjectionPair pair, ProjectionStage stage, int kindCode);
// The pair once the items selecting the kinds of `asked` are chosen, the 4D-to-3D one first.
ProjectionPair AfterChoosing(ProjectionPair pair, ProjectionPair asked);
