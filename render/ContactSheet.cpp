#include "render/ContactSheet.h"

#include "model/KindCaptions.h"
#include "model/StatusTexts.h"
#include "projection/ProjectionKinds.h"
#include "render/RenderScene.h"

namespace {

std::vector<std::string> CaptionOf(int proj3DKind, int proj2DKind, double smallestDenominator) {
    std::vector<std::string> caption{
        Text(TextId::status_to_3d) + KindMenuCaption(ProjectionStage::k3D, proj3DKind),
        Text(TextId::status_to_2d) + KindMenuCaption(ProjectionStage::k2D, proj2DKind),
    };
    if (const char* note = SingularPlaneNote(smallestDenominator)) {
        caption.emplace_back(note);
    }
    return caption;
}

}  // namespace

const char* SingularPlaneNote(double smallestDenominator) {
    if (smallestDenominator == 0) {
        return Text(kOnSingularPlaneNote);
    }
    return smallestDenominator < 0 ? Text(kBehindSingularPlaneNote) : nullptr;
}

ContactSheet BuildContactSheet(const CViewerModel& model, int cellWidth, int cellHeight) {
    const std::vector<int> codes3D = MenuKindCodes(ProjectionStage::k3D);
    const std::vector<int> codes2D = MenuKindCodes(ProjectionStage::k2D);
    ContactSheet sheet{cellWidth,
                       cellHeight,
                       static_cast<int>(codes2D.size()),
                       static_cast<int>(codes3D.size()),
                       static_cast<int>(codes2D.size()) * cellWidth,
                       static_cast<int>(codes3D.size()) * (cellHeight + kCaptionHeight),
                       {}};
    const Point4D& center = model.Current().m_center;
    for (int row = 0; row < sheet.rows; ++row) {
        for (int column = 0; column < sheet.columns; ++column) {
            PairFrame frame = model.FrameWith({codes3D[row], codes2D[column]});
            SheetCell cell{frame.kinds.proj3DKind,
                           frame.kinds.proj2DKind,
                           column * cellWidth,
                           row * (cellHeight + kCaptionHeight),
                           cellWidth / 2 - ToPixel(center.x),
                           cellHeight / 2 - ToPixel(center.y),
                           {},
                           std::move(frame.contents.drawing)};
            cell.caption =
                CaptionOf(cell.proj3DKind, cell.proj2DKind, SmallestDenominator(frame.projection));
            sheet.cells.push_back(std::move(cell));
        }
    }
    return sheet;
}
