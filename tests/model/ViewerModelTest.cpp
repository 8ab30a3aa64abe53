// The viewer's model without any window: start-up, keys, menu commands, the scenario, the
// status texts and the repaint rectangle of a step.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "FigureText.h"
#include "ScratchFolder.h"
#include "ViewerModelProbe.h"
#include "model/Controls.h"
#include "model/KindChoice.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/DrawingSurface.h"
#include "projection/LineRecorder.h"

namespace {

// A square whose box after the start-up move is x 100..300, y 80..200.
std::string SquareVertices() {
    return VertexFileText(
        {{-50, 30, 0, 0, 1}, {150, 30, 0, 0, 1}, {150, 150, 0, 0, 1}, {-50, 150, 0, 0, 1}});
}

TEST(StartUp, LoadsTheHypercubeIntoItsSlotAndMovesItIntoView) {
    FiguresFolder folder;
    CViewerModel model;
    EXPECT_FALSE(model.HasCurrent());
    model.StartUp();
    EXPECT_EQ(ViewerModelProbe::CurrentIndex(model), 1);
    const CFigure& figure = model.Current();
    EXPECT_EQ(figure.m_vertexCount, 16);
    EXPECT_EQ(figure.m_edgeCount, 64);  // each of the 32 edges in both halves of the matrix
    EXPECT_EQ(figure.m_center.x, 300);  // the file's centre (150, 150) moved by (150, 50)
    EXPECT_EQ(figure.m_center.y, 200);
    EXPECT_EQ(figure.m_lastAction, kActionMoveY);
    EXPECT_EQ(figure.m_proj2DKind, 1);
    EXPECT_EQ(figure.m_proj3DKind, 1);
    EXPECT_EQ(PairOf(figure), kStartUpKinds);
    for (int slot = 0; slot < kFigureSlotCount; ++slot) {
        EXPECT_EQ(ViewerModelProbe::Slot(model, slot).m_vertices == nullptr, slot != 1) << slot;
    }
    EXPECT_FALSE(model.ScenarioRunning());
}

TEST(StartUp, WithoutFigureFilesRecordsTheFailedLoad) {
    FiguresFolder folder(FiguresFolder::Figures::kNone);
    CViewerModel model;
    model.StartUp();
    EXPECT_EQ(ViewerModelProbe::CurrentIndex(model), 1);
    EXPECT_EQ(model.Current().m_vertexCount, 0);
    EXPECT_EQ(model.Current().m_lastAction, kActionLoadFailed);
    EXPECT_EQ(model.RunCommand(kCmdHypercube), CommandEffect::kNothing);  // no repaint asked
    EXPECT_EQ(model.StatusTexts()[3], "не получилось загрузить");
    EXPECT_EQ(model.StatusTexts()[0], "фигура: тессеракт");
}

TEST(Keys, UpArrowMovesEveryVertexUpByTen) {
    FiguresFolder folder(SquareVertices(), MatrixFileText(RingMatrix(4)));
    CViewerModel model;
    model.StartUp();
    EXPECT_TRUE(model.PressKey(38));
    const CFigure& figure = model.Current();
    const double ys[] = {70, 70, 190, 190};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(figure.m_vertices[k].y, ys[k]) << k;
    }
    EXPECT_EQ(figure.m_center.y, 130);
    EXPECT_EQ(figure.m_lastAction, kActionMoveY);
    EXPECT_TRUE(model.PressKey(34));  // Page Down
    EXPECT_EQ(figure.m_lastAction, kActionShrink);
}

TEST(Keys, KeyOutsideTheTableChangesNothing) {
    FiguresFolder folder(SquareVertices(), MatrixFileText(RingMatrix(4)));
    CViewerModel model;
    model.StartUp();
    for (int virtualKey : {13, 112, int('7'), int('R'), 0}) {  // Enter, F1, the top row's 7, R
        EXPECT_FALSE(model.PressKey(virtualKey)) << virtualKey;
    }
    EXPECT_EQ(model.Current().m_vertices[2].x, 300);
    EXPECT_EQ(model.Current().m_vertices[2].y, 200);
    EXPECT_EQ(model.Current().m_lastAction, kActionMoveY);
}

// Every item of the menu rows does what its row says when its id is run.
TEST(Commands, EachMenuItemHasItsEffect) {
    FiguresFolder folder;
    for (const MenuRow& row : Menu102()) {
        if (row.commandId == 0) {
            continue;
        }
        CViewerModel model;
        model.StartUp();
        model.Current().m_proj3DKind = 5;  // not a code that any item stores twice below
        model.Current().m_proj2DKind = 6;
        const CommandEffect effect = model.RunCommand(row.commandId);
        const CFigure& figure = model.Current();
        if (row.IsProjection()) {
            EXPECT_EQ(effect, CommandEffect::kRepaintWhole) << Text(row.text);
            const bool is2D = row.stage == ProjectionStage::k2D;
            EXPECT_EQ(figure.m_proj2DKind, is2D ? row.kindCode : 6) << Text(row.text);
            EXPECT_EQ(figure.m_proj3DKind, is2D ? 5 : row.kindCode) << Text(row.text);
            EXPECT_EQ(figure.m_lastAction, kActionMoveY) << Text(row.text);
        }
        EXPECT_EQ(CViewerModel::HasCommandHandler(row.commandId),
                  row.commandId != kCmdTetrahedron && row.commandId != kCmdMore)
            << Text(row.text);
    }
}

TEST(Commands, TheOtherItemsAndTheTrickyCodes) {
    FiguresFolder folder;
    CViewerModel model;
    model.StartUp();
    EXPECT_EQ(model.RunCommand(40071), CommandEffect::kRepaintWhole);  // "три орта равны"
    EXPECT_EQ(model.Current().m_proj3DKind, 20);
    model.RunCommand(40027);  // 2D "изометрия"
    EXPECT_EQ(model.Current().m_proj2DKind, 2);
    model.RunCommand(40028);  // 2D "диметрия", listed first
    EXPECT_EQ(model.Current().m_proj2DKind, 3);

    model.PressKey('A');
    EXPECT_EQ(model.RunCommand(kCmdHypercube), CommandEffect::kRepaintWhole);
    EXPECT_EQ(model.Current().m_center.x, 300);
    EXPECT_EQ(model.Current().m_lastAction, kActionMoveY);
    EXPECT_EQ(model.Current().m_proj2DKind, 1);  // Clear resets the 2D kind only
    EXPECT_EQ(model.Current().m_proj3DKind, 20);

    EXPECT_EQ(model.RunCommand(kCmdScenario), CommandEffect::kScenarioToggled);
    EXPECT_TRUE(model.ScenarioRunning());
    EXPECT_EQ(model.RunCommand(kCmdExit), CommandEffect::kExit);
    EXPECT_EQ(model.RunCommand(kCmdWebPage), CommandEffect::kOpenWebPage);
    EXPECT_EQ(model.RunCommand(kCmdKeys), CommandEffect::kShowKeys);
    EXPECT_EQ(model.RunCommand(kCmdTetrahedron), CommandEffect::kNothing);
    EXPECT_EQ(model.RunCommand(12345), CommandEffect::kNothing);
    EXPECT_FALSE(CViewerModel::HasCommandHandler(12345));
}

TEST(Scenario, ToggleCounterAndSchedule) {
    FiguresFolder folder;
    CViewerModel model;
    model.StartUp();
    const double z = model.Current().m_vertices[0].z;
    EXPECT_FALSE(model.Tick());  // stopped: nothing happens
    EXPECT_EQ(model.Current().m_vertices[0].z, z);
    EXPECT_EQ(model.ScenarioTicks(), 0);

    model.ToggleScenario();
    EXPECT_TRUE(model.ScenarioRunning());
    EXPECT_TRUE(model.Tick());
    EXPECT_EQ(model.Current().m_lastAction, kActionRotateXY);
    for (int t = 1; t < 500; ++t) {
        model.Tick();
    }
    EXPECT_EQ(model.ScenarioTicks(), 500);
    model.Tick();  // counter 500
    EXPECT_EQ(model.Current().m_lastAction, kActionRotateXZ);
    while (model.ScenarioTicks() < 2200) {
        model.Tick();
    }
    EXPECT_EQ(model.Current().m_lastAction, kActionRotateZQ);
    model.Tick();  // counter 2200: the resting tick
    EXPECT_EQ(model.ScenarioTicks(), 1);
    EXPECT_EQ(model.Current().m_lastAction, kActionRotateZQ);

    model.ToggleScenario();
    EXPECT_FALSE(model.ScenarioRunning());
    EXPECT_EQ(model.ScenarioTicks(), 1);  // stopping leaves the counter
    EXPECT_FALSE(model.Tick());
    model.ToggleScenario();
    EXPECT_EQ(model.ScenarioTicks(), 0);  // each start begins anew
}

TEST(StatusTexts, ForTheStartAndForChosenProjections) {
    FiguresFolder folder;
    CViewerModel model;
    model.StartUp();
    EXPECT_EQ(model.StatusTexts(), (StatusTextRow{"фигура: тессеракт", "на 2D: ортографическая",
                                                  "на 3D: ортографическая", "перемещение по OY"}));
    model.RunCommand(40071);  // "три орта равны": a kind without a name
    model.RunCommand(40027);  // "изометрия" in the menu, "изометрическая" here
    EXPECT_EQ(model.StatusTexts(), (StatusTextRow{"фигура: тессеракт", "на 2D: изометрическая",
                                                  "на 3D: ", "перемещение по OY"}));
    model.RunCommand(40064);  // "чеырёхточечная" in the menu
    model.PressKey('X');
    EXPECT_EQ(model.StatusTexts()[2], "на 3D: четырёхточечная");
    EXPECT_EQ(model.StatusTexts()[3], "отражение от YZQ");
    model.Current().m_lastAction = 16;
    EXPECT_EQ(model.StatusTexts()[3], "");
}

// A step repaints the figure's box as last drawn joined with its new box, each widened by 50.
TEST(RepaintRect, OfARotationAndOfAMove) {
    FiguresFolder folder(SquareVertices(), MatrixFileText(RingMatrix(4)));
    CViewerModel model;
    model.StartUp();
    model.Frame();
    model.PressKey('A');  // turns z and q only: the box stays
    PixelRect r = model.RepaintRect(640, 480);
    EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{50, 30, 350, 250}));
    model.Frame();
    model.PressKey(39);  // Right: the old place and the new
    r = model.RepaintRect(640, 480);
    EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{50, 30, 360, 250}));
    r = model.RepaintRect(300, 200);  // clipped to the client area
    EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{50, 30, 300, 200}));
    model.Frame();
    // Keypad 8 turns x and y by 5 degrees about the centre, now (210, 140): the corner
    // (+100, +60) goes to (104.85, 51.06), (+100, -60) to (94.39, -68.49), so the new box is
    // 105..314 by 71..208, beyond the old one (110..310 by 80..200) on every side.
    model.PressKey(104);
    r = model.RepaintRect(640, 480);
    EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{55, 21, 364, 258}));
}

TEST(RepaintRect, WithoutVerticesIsEmpty) {
    FiguresFolder folder(FiguresFolder::Figures::kNone);
    CViewerModel model;
    model.StartUp();
    model.PressKey('A');
    EXPECT_TRUE(model.RepaintRect(640, 480).IsEmpty());
}

// Whether two figures hold the same bits in the model, the centre and both projected arrays.
bool SameBits(const CFigure& a, const CFigure& b) {
    const auto same = [](const Point4D* p, const Point4D* q, int n) {
        return std::memcmp(p, q, sizeof(Point4D) * n) == 0;
    };
    const int n = a.m_vertexCount;
    return n == b.m_vertexCount && same(a.m_vertices, b.m_vertices, n) &&
           same(a.m_proj3D, b.m_proj3D, n) && same(a.m_proj2D, b.m_proj2D, n) &&
           same(&a.m_center, &b.m_center, 1);
}

// A frame, after a step or with none since the last, leaves the figure with the bits that the
// window's paint of the same state (DrawFigure) leaves, for every kind, kinds outside the tables
// included.
TEST(Frame, LeavesTheBitsOfAPaint) {
    FiguresFolder folder;
    CViewerModel framed;
    CViewerModel painted;
    framed.StartUp();
    painted.StartUp();
    const int keys[] = {'A', 'S', 'Q', 104, 33, 188, 'X', 13};
    for (const int kind3D : {1, 2, 5, 7, 10, 15}) {
        for (const int kind2D : {1, 3, 6, 9, 0}) {
            for (CViewerModel* model : {&framed, &painted}) {
                model->Current().m_proj3DKind = kind3D;
                model->Current().m_proj2DKind = kind2D;
            }
            for (const int key : keys) {
                framed.PressKey(key);
                painted.PressKey(key);
                const std::vector<PixelLine> lines = framed.Frame().drawing.Lines();
                LineRecorder drawn;
                painted.Current().DrawFigure(drawn);
                ASSERT_TRUE(SameBits(framed.Current(), painted.Current()))
                    << kind3D << " " << kind2D << " " << key;
                ASSERT_EQ(lines, drawn.Lines());
            }
            framed.Frame();  // no step since: projected anew
            NullSurface again;
            painted.Current().DrawFigure(again);
            ASSERT_TRUE(SameBits(framed.Current(), painted.Current()));
        }
    }
}

// A change made to the figure between a step and its frame shows in the frame as in a paint.
TEST(Frame, AFigureChangedAfterTheStepIsProjectedAnew) {
    FiguresFolder folder;
    CViewerModel framed;
    CViewerModel painted;
    framed.StartUp();
    painted.StartUp();
    const auto change = [](CViewerModel& model) { model.Current().Translate(0.25, 0, 0, 0); };
    framed.PressKey('A');
    painted.PressKey('A');
    change(framed);
    change(painted);
    framed.Frame();
    NullSurface paint;
    painted.Current().DrawFigure(paint);
    EXPECT_TRUE(SameBits(framed.Current(), painted.Current()));
}

// A frame holds the figure's lines and the status texts, and each call makes one.
TEST(Frame, HoldsTheLinesAndTheTexts) {
    FiguresFolder folder;
    CViewerModel model;
    model.StartUp();
    const FrameContents& frame = model.Frame();
    EXPECT_EQ(frame.drawing.Lines().size(), 64u);
    EXPECT_EQ(frame.texts, model.StatusTexts());
    EXPECT_EQ(ViewerModelProbe::FrameCount(model), 1);
    model.PressKey(13);  // outside the key table
    model.Frame();
    model.Frame();
    EXPECT_EQ(ViewerModelProbe::FrameCount(model), 3);
}

// The tesseract turned, with the 3D kind "двухточечная" (8) chosen, and one frame made.
void PlayTurnedTesseract(CViewerModel& model) {
    model.StartUp();
    model.PressKey('A');
    model.PressKey('Q');
    model.RunCommand(FindProjectionRow(ProjectionStage::k3D, 8)->commandId);
    model.Frame();
}

// A frame under another pair is the frame that the model makes once that pair is chosen through
// the menus, as the window's user chooses it: a code that no item selects leaves its stage's
// kind. The model keeps every bit, as another model with the same history and no such frames.
TEST(FrameWith, IsTheFrameOfThePairChosenThroughTheMenus) {
    FiguresFolder folder;
    CViewerModel model;
    CViewerModel untouched;
    PlayTurnedTesseract(model);
    PlayTurnedTesseract(untouched);
    struct Case {
        ProjectionPair asked;
        ProjectionPair kinds;
    };
    const Case cases[] = {
        {{10, 9}, {10, 9}}, {{20, 2}, {20, 2}}, {{11, 3}, {8, 3}},
        {{1, 10}, {1, 1}},  {{0, 0}, {8, 1}},
    };
    for (const Case& c : cases) {
        const PairFrame frame = model.FrameWith(c.asked);
        CViewerModel chosen;
        PlayTurnedTesseract(chosen);
        for (const auto& [stage, code] : {std::pair{ProjectionStage::k3D, c.asked.proj3DKind},
                                          std::pair{ProjectionStage::k2D, c.asked.proj2DKind}}) {
            if (const MenuRow* item = FindProjectionRow(stage, code)) {
                chosen.RunCommand(item->commandId);
            }
        }
        const FrameContents& expected = chosen.Frame();
        EXPECT_EQ(frame.kinds, c.kinds) << c.asked.proj3DKind << " " << c.asked.proj2DKind;
        EXPECT_EQ(frame.kinds, PairOf(chosen.Current()));
        EXPECT_EQ(frame.contents.drawing.Lines(), expected.drawing.Lines());
        EXPECT_EQ(frame.contents.texts, expected.texts);
        EXPECT_EQ(frame.projection.proj2D.size(), 16u);
        EXPECT_TRUE(SameBits(model.Current(), untouched.Current()));
        EXPECT_EQ(PairOf(model.Current()), PairOf(untouched.Current()));
    }
    EXPECT_TRUE(CViewerModel().FrameWith({2, 2}).contents.drawing.Lines().empty());
}

}  // namespace
