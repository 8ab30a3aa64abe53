#include "model/KindCaptions.h"

#include <vector>

namespace {

// The texts of the entries that lead to the row of `commandId`, the row's own text last.
std::vector<std::string> MenuPath(int commandId) {
    std::vector<std::string> path;
    for (const MenuRow& row : Menu102()) {
        path.resize(row.depth);
        path.emplace_back(Text(row.text));
        if (row.commandId == commandId) {
            return path;
        }
    }
    return {};
}

}  // namespace

std::vector<int> MenuKindCodes(ProjectionStage stage) {
    std::vector<int> codes;
    for (const MenuRow& row : Menu102()) {
        if (row.IsProjection() && row.stage == stage) {
            codes.push_back(row.kindCode);
        }
    }
    return codes;
}

std::string KindMenuCaption(ProjectionStage stage, int code) {
    const MenuRow* item = FindProjectionRow(stage, code);
    if (item == nullptr) {
        return {};
    }
    const std::vector<std::string> path = MenuPath(item->commandId);
    std::string caption;
    // path[0] is the stage's menu in the bar ("проекция на 3D"), which the stage already names.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (!caption.empty()) {
            caption += " › ";
        }
        caption += path[i];
    }
    return caption;
}
