// The page's C functions over the model, built natively: what they report, and that they draw and
// show what the model does.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/ViewerModel.h"
#include "model/resources/Menu102.h"
#include "projection/LineRecorder.h"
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
