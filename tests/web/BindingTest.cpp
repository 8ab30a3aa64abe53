// The page's C functions over the model, built natively: what they report, and that they draw and
// show what the model does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "model/Controls.h"
#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
#include "projection/ProjectionKinds.h"
#include "web/QuadrelWeb.h"

namespace {

// The model's lines as x1, y1, x2, y2 in drawing order, as the page receives them.
std::vector<int> ModelSegments(CViewerModel& model) {
    LineRecorder drawn;
    model.Paint(drawn);
    std::vector<int> segments;
    for (const PixelLine& line : drawn.Lines()) {
        segments.insert(segments.end(), {line.x1, line.y1, line.x2, line.y2});
    }
    return segments;
}

std::vector<int> PaintedSegments() {
    const int count = qd_paint();
    const int* s = qd_segments();
    return std::vector<int>(s, s + std::ptrdiff_t{4} * count);
}

TEST(WebBinding, CommandsReportWhatThePageMustDo) {
    ASSERT_EQ(qd_start(), 0);
    struct Case {
        int commandId;
        int effect;
    };
    const Case cases[] = {
        {kCmdHypercube, 1}, {40025, 1},           {40071, 1},    {kCmdWebPage, 3}, {kCmdKeys, 2},
        {kCmdExit, 4},      {kCmdTetrahedron, 0}, {kCmdMore, 0}, {12345, 0},
    };
    for (const Case& c : cases) {
        // Without running the command, the effects that the page carries out alone.
        const bool frontEndOnly = c.effect >= 2 && c.effect <= 4;
        EXPECT_EQ(qd_command_effect(c.commandId), frontEndOnly ? c.effect : 0) << c.commandId;
        EXPECT_EQ(qd_command(c.commandId), c.effect) << c.commandId;
    }
    EXPECT_EQ(qd_proj3d(), 20);
    EXPECT_EQ(qd_command(kCmdScenario), 5);
    EXPECT_EQ(qd_running(), 1);
    EXPECT_EQ(qd_click(), 0);
    EXPECT_EQ(qd_tick(), 0);
}

TEST(WebBinding, MenuRowsAndGreyingAreTheWindows) {
    ASSERT_EQ(qd_menu_count(), static_cast<int>(Menu102().size()));
    std::vector<std::string> greyed;
    for (int i = 0; i < qd_menu_count(); ++i) {
        EXPECT_EQ(qd_menu_text(i), std::string(Menu102()[i].text));
        EXPECT_EQ(qd_menu_id(i), Menu102()[i].commandId);
        if (qd_menu_enabled(i) == 0) {
            greyed.push_back(qd_menu_text(i));
        }
    }
    EXPECT_EQ(greyed, (std::vector<std::string>{"тетраэдр", "ещё"}));
    EXPECT_STREQ(qd_menu_text(qd_menu_count()), "");
}

TEST(WebBinding, KeysDialogIsDialog103) {
    EXPECT_STREQ(qd_help_caption(), "используй клавиши:");
    EXPECT_EQ(qd_help_size()[0], 155);
    EXPECT_EQ(qd_help_size()[1], 261);
    ASSERT_EQ(qd_help_count(), 26);
    EXPECT_STREQ(qd_help_text(0), "OK");
    EXPECT_EQ(qd_help_kind(0), 0);
    EXPECT_STREQ(qd_help_text(1), "для вращения вокруг плоскостей");
    EXPECT_EQ(qd_help_kind(1), 1);
    const int* rect = qd_help_rect(0);
    EXPECT_EQ((std::vector<int>(rect, rect + 4)), (std::vector<int>{45, 240, 50, 14}));
}

// The page's drawing is the model's: the same start-up scene and steps on a model of the test's
// own give the same segments, and the status texts are those of the last paint.
TEST(WebBinding, SegmentsAndTextsAreThoseOfTheModel) {
    CViewerModel model;
    model.StartUp();
    ASSERT_EQ(qd_start(), 0);
    for (int commandId : {40048, 40027}) {
        model.RunCommand(commandId);
        qd_command(commandId);
    }
    EXPECT_EQ(PaintedSegments(), ModelSegments(model));
    for (int key : {int{'A'}, int{'S'}, 33, 188, 13}) {
        EXPECT_EQ(qd_key(key) == 1, model.PressKey(key));
        EXPECT_EQ(PaintedSegments(), ModelSegments(model));
    }
    const PixelRect r = model.RepaintRect(800, 600);
    const int* rect = qd_repaint_rect(800, 600);
    EXPECT_EQ((std::vector<int>(rect, rect + 4)),
              (std::vector<int>{r.left, r.top, r.right, r.bottom}));
    for (int pane = 0; pane < 4; ++pane) {
        EXPECT_EQ(qd_status(pane), model.StatusTexts()[pane]);
    }
    qd_command(40025);  // no paint yet: the panes still show the isometric stage
    EXPECT_STREQ(qd_status(1), "на 2D: изометрическая");
    qd_paint();
    EXPECT_STREQ(qd_status(1), "на 2D: ортографическая");
}

TEST(WebBinding, EveryFigureOfTheChooserLoads) {
    ASSERT_EQ(qd_figure_count(), 5);
    EXPECT_STREQ(qd_figure_label(0), "гиперкуб");
    for (int i = 0; i < qd_figure_count(); ++i) {
        EXPECT_EQ(qd_load(qd_figure_vertices(i), qd_figure_matrix(i)), 0) << qd_figure_label(i);
        EXPECT_GT(qd_paint(), 0) << qd_figure_label(i);
        EXPECT_STREQ(qd_status(3), "перемещение по OY");
    }
}

TEST(WebBinding, AnUnreadableFileShowsTheFailedLoad) {
    EXPECT_EQ(qd_load("Figures/no-such-file.txt", "Figures/Figure2m.txt"), 1);
    EXPECT_EQ(qd_paint(), 0);
    EXPECT_STREQ(qd_status(3), "не получилось загрузить");
    EXPECT_EQ(qd_load("Figures/Figure2.txt", "Figures/no-such-file.txt"), 2);
    qd_paint();
    EXPECT_STREQ(qd_status(3), "не получилось загрузить");
}

}  // namespace

namespace {

std::vector<int> PairSegments(int proj3d, int proj2d) {
    const int count = qd_pair_paint(proj3d, proj2d);
    const int* s = qd_pair_segments();
    return std::vector<int>(s, s + std::ptrdiff_t{4} * count);
}

// The exercises' picture of another pair is the picture the viewer draws once it selects that
// pair, and asking for it leaves the viewer's figure and picture as they were.
TEST(WebBinding, AnotherPairsPictureIsTheViewersWithThatPair) {
    ASSERT_EQ(qd_start(), 0);
    qd_key('A');
    qd_key('S');
    const std::vector<int> before = PaintedSegments();
    EXPECT_EQ(PairSegments(qd_proj3d(), qd_proj2d()), before);
    const std::vector<int> other = PairSegments(10, 8);
    EXPECT_NE(other, before);
    EXPECT_EQ(PaintedSegments(), before);
    CViewerModel model;
    model.StartUp();
    model.PressKey('A');
    model.PressKey('S');
    model.Current().m_proj3DKind = 10;
    model.Current().m_proj2DKind = 8;
    EXPECT_EQ(other, ModelSegments(model));
}

// The scratch figure steps as the window's figure does, and leaves the viewer alone.
TEST(WebBinding, ScratchFigureStepsLikeTheWindows) {
    ASSERT_EQ(qd_start(), 0);
    const std::vector<int> viewer = PaintedSegments();
    ASSERT_EQ(qd_scratch_start(), 0);
    CViewerModel model;
    model.StartUp();
    for (int key : std::vector<int>{'A', 'X', kVkNumpad0 + 8, kVkLeft}) {
        EXPECT_EQ(qd_scratch_key(key), 1);
        model.PressKey(key);
    }
    EXPECT_EQ(qd_scratch_key('R'), 0);
    const Point4D& vertex = model.Current().m_vertices[0];
    const double* point = qd_scratch_point(0);
    EXPECT_EQ((std::vector<double>(point, point + 4)),
              (std::vector<double>{vertex.x, vertex.y, vertex.z, vertex.q}));
    EXPECT_EQ(qd_scratch_point(-1)[0], model.Current().m_center.x);
    model.Current().m_proj3DKind = 4;
    model.Current().m_proj2DKind = 2;
    NullSurface surface;
    model.Current().DrawFigure(surface);
    const PixelPoint pixel = VertexPixel(model.Current().m_proj2D[0], model.Current().m_center);
    const int* scratchPixel = qd_scratch_pixel(0, 4, 2);
    EXPECT_EQ(scratchPixel[0], pixel.x);
    EXPECT_EQ(scratchPixel[1], pixel.y);
    EXPECT_EQ(PaintedSegments(), viewer);
}

// The constants and axis lengths that the angle exercise states and checks.
TEST(WebBinding, KindConstantsAndAxisLengths) {
    EXPECT_EQ(qd_kind_arg(3, 20, 2), 0.4205343);
    EXPECT_EQ(qd_kind_arg(2, 2, 1), -0.61547971);
    EXPECT_TRUE(std::isnan(qd_kind_arg(3, 11, 0)));
    for (int axis = 0; axis < 4; ++axis) {
        EXPECT_NEAR(qd_axis_length(3, 2, axis), std::sqrt(3.0) / 2, 1e-7) << axis;
    }
    EXPECT_NEAR(qd_axis_length(3, 20, 3), std::sqrt(0.5), 1e-7);
    EXPECT_NEAR(qd_axis_length(2, 3, 2), std::sqrt(0.4), 1e-7);
}

}  // namespace
