#include "web/PageTables.h"

#include "figure/FigureFiles.h"

namespace {

constexpr EffectCode kEffectCodes[] = {
    {CommandEffect::kNothing, 0, "nothing"},
    {CommandEffect::kRepaintWhole, 1, "repaintWhole"},
    {CommandEffect::kShowKeys, 2, "showKeys"},
    {CommandEffect::kOpenWebPage, 3, "openPage"},
    {CommandEffect::kExit, 4, "exit"},
    {CommandEffect::kScenarioToggled, 5, "scenarioToggled"},
};

constexpr FigureChoice kFigureChoices[] = {
    {"гиперкуб", kFigureFiles[kHypercubeSlot].vertexFile, kFigureFiles[kHypercubeSlot].matrixFile},
    {"5-cell", "Figures/polytopes/5-cell.txt", "Figures/polytopes/5-cellm.txt"},
    {"8-cell", "Figures/polytopes/8-cell.txt", "Figures/polytopes/8-cellm.txt"},
    {"16-cell", "Figures/polytopes/16-cell.txt", "Figures/polytopes/16-cellm.txt"},
    {"24-cell", "Figures/polytopes/24-cell.txt", "Figures/polytopes/24-cellm.txt"},
};

}  // namespace

std::span<const EffectCode> EffectCodes() {
    return kEffectCodes;
}

int CodeOf(CommandEffect effect) {
    for (const EffectCode& row : kEffectCodes) {
        if (row.effect == effect) {
            return row.code;
        }
    }
    return 0;
}

std::span<const FigureChoice> FigureChoices() {
    return kFigureChoices;
}
