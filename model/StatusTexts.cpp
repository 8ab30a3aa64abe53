#include "model/StatusTexts.h"

#include "figure/Figure.h"
#include "figure/FigureFiles.h"

namespace {

struct CodeText {
    int code;
    TextId text;
};

using T = TextId;

// Code 2 reads "изометрическая" here, "изометрия" in the menu.
constexpr CodeText kProj2DNames[] = {
    {1, T::kind_1}, {2, T::kind_2}, {3, T::kind_3}, {4, T::kind_4}, {5, T::kind_5},
    {6, T::kind_6}, {7, T::kind_7}, {8, T::kind_8}, {9, T::kind_9},
};

// The 2D names and code 10; the 3D kind 20 ("три орта равны") has no name.
constexpr CodeText kProj3DExtraNames[] = {
    {10, T::kind_10},
};

constexpr CodeText kActionTexts[] = {
    {kActionLoadFailed, T::action_load_failed}, {kActionCleared, T::action_cleared},
    {kActionLoaded, T::action_loaded},          {kActionRotateXY, T::action_rotate_xy},
    {kActionRotateXZ, T::action_rotate_xz},     {kActionRotateXQ, T::action_rotate_xq},
    {kActionRotateYZ, T::action_rotate_yz},     {kActionRotateYQ, T::action_rotate_yq},
    {kActionRotateZQ, T::action_rotate_zq},     {kActionStretch, T::action_stretch},
    {kActionShrink, T::action_shrink},          {kActionReflectYZQ, T::action_reflect_yzq},
    {kActionReflectXZQ, T::action_reflect_xzq}, {kActionReflectXYQ, T::action_reflect_xyq},
    {kActionReflectXYZ, T::action_reflect_xyz}, {kActionMoveX, T::action_move_x},
    {kActionMoveY, T::action_move_y},           {kActionMoveZ, T::action_move_z},
    {kActionMoveQ, T::action_move_q},
};

template <std::size_t N>
const char* TextOf(const CodeText (&table)[N], int code) {
    for (const CodeText& row : table) {
        if (row.code == code) {
            return Text(row.text);
        }
    }
    return "";
}

}  // namespace

std::string FigurePaneText(const char* name) {
    return std::string(Text(TextId::status_figure)) + name;
}

const char* Proj2DName(int code) {
    return TextOf(kProj2DNames, code);
}

const char* Proj3DName(int code) {
    const char* name = TextOf(kProj2DNames, code);
    return *name != '\0' ? name : TextOf(kProj3DExtraNames, code);
}

const char* ActionText(int code) {
    return TextOf(kActionTexts, code);
}

StatusTextRow StatusTextsOf(int current, const CFigure& figure) {
    return StatusTextsOf(current, figure, PairOf(figure));
}

StatusTextRow StatusTextsOf(int current, const CFigure& figure, ProjectionPair kinds) {
    return {FigurePaneText(current == kHypercubeSlot ? Text(kHypercubeName) : ""),
            std::string(Text(T::status_to_2d)) + Proj2DName(kinds.proj2DKind),
            std::string(Text(T::status_to_3d)) + Proj3DName(kinds.proj3DKind),
            ActionText(figure.m_lastAction)};
}
