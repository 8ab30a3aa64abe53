#include "model/KindChoice.h"

ProjectionPair PairOf(const CFigure& figure) {
    return {figure.m_proj3DKind, figure.m_proj2DKind};
}

void SetPair(CFigure& figure, ProjectionPair pair) {
    figure.m_proj3DKind = pair.proj3DKind;
    figure.m_proj2DKind = pair.proj2DKind;
}

ProjectionPair AfterItem(ProjectionPair pair, const MenuRow& row) {
    if (row.stage == ProjectionStage::k3D) {
        pair.proj3DKind = row.kindCode;
    } else if (row.stage == ProjectionStage::k2D) {
        pair.proj2DKind = row.kindCode;
    }
    return pair;
}

ProjectionPair AfterChoosing(ProjectionPair pair, ProjectionStage stage, int kindCode) {
    const MenuRow* item = FindProjectionRow(stage, kindCode);
    return item != nullptr ? AfterItem(pair, *item) : pair;
}

ProjectionPair AfterChoosing(ProjectionPair pair, ProjectionPair asked) {
    pair = AfterChoosing(pair, ProjectionStage::k3D, asked.proj3DKind);
    return AfterChoosing(pair, ProjectionStage::k2D, asked.proj2DKind);
}
