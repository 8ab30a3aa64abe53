// The main window: start-up, menu 102, the menu commands and the status bar.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include "EventCounter.h"
#include "ViewerFixture.h"
#include "ViewerModelProbe.h"
#include "model/resources/Menu102.h"
#include "qtpaint/PainterSurface.h"

namespace {

// The pane order is fixed: 0 is a blank, 1 the figure, 2 the projection to 2D, 3 the projection to
// 3D, 4 the last action. The list holds the texts as they stood at the call, so it can be checked
// after the window or the language has changed.
QStringList PaneTexts(const CMyMainWnd& window) {
    QStringList texts;
    for (int index = 0; index < kStatusPaneCount; ++index) {
        texts << window.Pane(index)->text();
    }
    return texts;
}

// One line of the menu flattened into a list, with the fields that a row of Menu102() is checked
// on, so that the two can be compared index by index.
struct MenuEntry {
    int depth;
    QString text;
    // 0 for an entry that opens a submenu.
    int commandId;
    bool enabled;
};

// The menu bar as shown, every submenu opened once so that its items are greyed or enabled.
void CollectMenu(const QList<QAction*>& actions, int depth, QList<MenuEntry>& entries) {
    // Depth first, a submenu's title before its items: "файл" at depth 0, then "загрузить" at 1,
    // then "гиперкуб" at 2. The test that compares by index relies on this order.
    for (QAction* action : actions) {
        if (QMenu* submenu = action->menu()) {
            entries.append({depth, action->text(), 0, action->isEnabled()});
            // popup() returns at once, where exec() would block the test, and it emits aboutToShow
            // before the items are read below. The title's own state has been read before that.
            submenu->popup(QPoint(0, 0));
            CollectMenu(submenu->actions(), depth + 1, entries);
            submenu->hide();
        } else {
            entries.append({depth, action->text(), action->data().toInt(), action->isEnabled()});
        }
    }
}

}  // namespace

// Each test opens its own FiguresFolder and then its own window, so nothing of a figure passes
// from one test to the next. Commands and keys change the model at once, but the status texts are
// rewritten only when the canvas is painted; that is why the tests read the model directly and
// wait for, or force, a paint before they read a pane.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpLoadsTheHypercubeIntoView() {
        // Declared before the window because the window loads its figure at start-up from this
        // working directory; being destroyed in reverse order, the window also goes before the
        // folder.
        FiguresFolder dir;
        const auto window = OpenWindow();
        QCOMPARE(window->windowTitle(), QString("Quadrel"));
        QCOMPARE(ViewerModelProbe::CurrentIndex(window->Model()), 1);
        QVERIFY(!window->Model().ScenarioRunning());
        const CFigure& figure = window->Model().Current();
        QCOMPARE(figure.m_vertexCount, 16);
        QCOMPARE(figure.m_center.x, 150.0 + 150);  // loaded about 150, moved by 150
        QCOMPARE(figure.m_center.y, 150.0 + 50);
        // 41 is the move along OY. Start-up ends with the move into view, so this code stands here
        // and not 0, the code of a plain load.
        QCOMPARE(figure.m_lastAction, 41);
        QCOMPARE(figure.m_proj2DKind, 1);
        QCOMPARE(figure.m_proj3DKind, 1);
        for (int slot = 0; slot < kFigureSlotCount; ++slot) {
            // Both sides are booleans: slot 1 must have vertices and every other slot must have
            // none.
            QCOMPARE(ViewerModelProbe::Slot(window->Model(), slot).m_vertices == nullptr,
                     slot != 1);
        }
        QCOMPARE(PaneTexts(*window),
                 QStringList({" ", "фигура: тессеракт", "на 2D: ортографическая",
                              "на 3D: ортографическая", "перемещение по OY"}));
    }

    void startUpWithoutFigureFilesShowsAWhiteWindow() {
        FiguresFolder dir(FiguresFolder::Figures::kNone);
        const auto window = OpenWindow();
        // A failed load still selects slot 1, so pane 1 names the figure although it has no
        // vertices; the failure shows in pane 4 only.
        QCOMPARE(ViewerModelProbe::CurrentIndex(window->Model()), 1);
        QCOMPARE(window->Pane(4)->text(), QString("не получилось загрузить"));
        QCOMPARE(window->Pane(1)->text(), QString("фигура: тессеракт"));
        QVERIFY(window->m_menu->actions().size() == 5);
        const QImage shown = ShownCanvas(*window);
        QVERIFY(!shown.isNull());
        // The white picture takes its size from the one shown, so the comparison holds for
        // whatever client area the window got.
        CompareImages(shown, WhiteCanvas(shown.width(), shown.height()), "no-figure-files");
    }

    void menuBarIsMenu102WithItemsWithoutHandlerGreyed() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        QList<MenuEntry> shown;
        CollectMenu(window->m_menu->actions(), 0, shown);
        const auto rows = Menu102();
        // A failed QCOMPARE leaves the test function, so the loop below never indexes past the end
        // of rows.
        QCOMPARE(shown.size(), qsizetype(rows.size()));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const MenuRow& row = rows[i];
            QCOMPARE(shown[i].depth, row.depth);
            QCOMPARE(shown[i].text, QString::fromUtf8(Text(row.text)));
            QCOMPARE(shown[i].commandId, row.commandId);
            // Only these two commands may be grey. Submenu titles go through the same check and
            // must be enabled.
            const bool greyed = row.commandId == kCmdTetrahedron || row.commandId == kCmdMore;
            QCOMPARE(shown[i].enabled, !greyed);
        }
        // No separators, shortcuts, ticks or tips anywhere.
        const QList<QAction*> all = window->m_menu->findChildren<QAction*>();
        // findChildren searches recursively, so the actions owned by nested menus are checked too,
        // not just those of the bar.
        for (const QAction* action : all) {
            QVERIFY(!action->isSeparator());
            QVERIFY(action->shortcut().isEmpty());
            QVERIFY(!action->isCheckable());
            QVERIFY(action->statusTip().isEmpty());
        }
        // The tricky places of the menu, spelled out.
        QCOMPARE(MenuItem(*window, {"проекция на 3D", "аксонометрические", "три орта равны"})
                     ->data()
                     .toInt(),
                 40071);
        QVERIFY(MenuItem(*window, {"проекция на 2D", "косоугольные", "кабинетная"}));
        // The 3D menu says "косоугольная" where the 2D menu says "косоугольные", so a path does
        // not carry over from one menu to the other by changing its first text alone.
        QVERIFY(MenuItem(*window, {"проекция на 3D", "косоугольная", "кабинетная"}));
        QVERIFY(MenuItem(*window, {"проекция на 3D", "центральные", "чеырёхточечная"}));
        // The scenario entry is a command on the bar itself and opens no submenu.
        QVERIFY(MenuItem(*window, {"сценарий"})->menu() == nullptr);
    }

    // Asked for English (quadrel --lang en), the window's menu and panes come from its column.
    void englishWhenAsked() {
        FiguresFolder dir;
        // Set before the window opens, since the menu and the first status texts are made then.
        QVERIFY(SetTextLanguage("en"));
        const auto window = OpenWindow();
        const QStringList panes = PaneTexts(*window);
        QList<MenuEntry> shown;
        CollectMenu(window->m_menu->actions(), 0, shown);
        // The language is shared by the whole process and a failed check leaves the function at
        // once, so Russian is restored before the first check that depends on the English texts.
        // The menu keeps the texts it was built with, which is why the English path below is still
        // found.
        QVERIFY(SetTextLanguage("ru"));
        QCOMPARE(shown.first().text, QString("file"));
        QVERIFY(MenuItem(*window, {"projection to 3D", "central", "four-point"}));
        QCOMPARE(panes.mid(1, 3),
                 QStringList({"figure: tesseract", "to 2D: orthographic", "to 3D: orthographic"}));
        QCOMPARE(panes[4], QString("move along OY"));  // the start-up move
    }

    // The columns hold the full expected state, not just the change: a row that picks a 2D kind
    // expects the 3D kind to stay 1 with its orthographic text, and the other way round.
    void projectionCommands_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("kind2D");
        QTest::addColumn<int>("kind3D");
        QTest::addColumn<QString>("text2D");
        QTest::addColumn<QString>("text3D");
        const QString a2 = "проекция на 2D", a3 = "проекция на 3D";
        const QString ortho = "на 2D: ортографическая", ortho3 = "на 3D: ортографическая";
        // The explicit reference return type matters: the << chain must fill the very row that
        // newRow registered, and a deduced return type would drop the reference.
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("2D ortho") << QStringList{a2, "ортографическая"} << 1 << 1 << ortho << ortho3;
        // The kind numbers do not follow the order of these rows: dimetry is 3 and isometry 2.
        row("2D dimetric") << QStringList{a2, "аксонометрические", "диметрия"} << 3 << 1
                           << "на 2D: диметрия" << ortho3;
        row("2D isometric") << QStringList{a2, "аксонометрические", "изометрия"} << 2 << 1
                            << "на 2D: изометрическая" << ortho3;
        row("2D trimetric") << QStringList{a2, "аксонометрические", "триметрия"} << 4 << 1
                            << "на 2D: триметрия" << ortho3;
        row("2D free") << QStringList{a2, "косоугольные", "свободная"} << 5 << 1
                       << "на 2D: свободная" << ortho3;
        row("2D cabinet") << QStringList{a2, "косоугольные", "кабинетная"} << 6 << 1
                          << "на 2D: кабинетная" << ortho3;
        row("2D one-point") << QStringList{a2, "центральные", "одноточечная"} << 7 << 1
                            << "на 2D: одноточечная" << ortho3;
        row("2D two-point") << QStringList{a2, "центральные", "двухточечная"} << 8 << 1
                            << "на 2D: двухточечная" << ortho3;
        row("2D three-point") << QStringList{a2, "центральные", "трёхточечная"} << 9 << 1
                              << "на 2D: трёхточечная" << ortho3;
        row("3D ortho") << QStringList{a3, "ортографическая"} << 1 << 1 << ortho << ortho3;
        row("3D dimetric") << QStringList{a3, "аксонометрические", "диметрия"} << 1 << 3 << ortho
                           << "на 3D: диметрия";
        // Kind 20 stands apart from the run 1 to 10 of the other 3D kinds and has no name for the
        // pane, which shows the prefix alone.
        row("3D three equal axes") << QStringList{a3, "аксонометрические", "три орта равны"} << 1
                                   << 20 << ortho << "на 3D: ";
        row("3D isometric") << QStringList{a3, "аксонометрические", "изометрия"} << 1 << 2 << ortho
                            << "на 3D: изометрическая";
        row("3D trimetric") << QStringList{a3, "аксонометрические", "триметрия"} << 1 << 4 << ortho
                            << "на 3D: триметрия";
        row("3D free") << QStringList{a3, "косоугольная", "свободная"} << 1 << 5 << ortho
                       << "на 3D: свободная";
        row("3D cabinet") << QStringList{a3, "косоугольная", "кабинетная"} << 1 << 6 << ortho
                          << "на 3D: кабинетная";
        row("3D one-point") << QStringList{a3, "центральные", "одноточечная"} << 1 << 7 << ortho
                            << "на 3D: одноточечная";
        row("3D two-point") << QStringList{a3, "центральные", "двухточечная"} << 1 << 8 << ortho
                            << "на 3D: двухточечная";
        row("3D three-point") << QStringList{a3, "центральные", "трёхточечная"} << 1 << 9 << ortho
                              << "на 3D: трёхточечная";
        // Four-point exists for the 3D stage only, as kind 10; the 2D kinds end at 9.
        row("3D four-point") << QStringList{a3, "центральные", "чеырёхточечная"} << 1 << 10 << ortho
                             << "на 3D: четырёхточечная";
    }

    // Each command sets its own kind only, keeps the vertices and the last action, and the
    // repaint that it asks for rewrites the status texts.
    void projectionCommands() {
        QFETCH(QStringList, path);
        QFETCH(int, kind2D);
        QFETCH(int, kind3D);
        QFETCH(QString, text2D);
        QFETCH(QString, text3D);
        FiguresFolder dir;
        const auto window = OpenWindow();
        CFigure& figure = window->Model().Current();
        // A copy, not a reference: figure is the live object that the command acts on, so a
        // reference would compare the vertex with itself.
        const Point4D first = figure.m_vertices[0];
        Choose(*window, path);
        QCOMPARE(figure.m_proj2DKind, kind2D);
        QCOMPARE(figure.m_proj3DKind, kind3D);
        QCOMPARE(figure.m_vertices[0].x, first.x);
        QCOMPARE(figure.m_vertices[0].q, first.q);
        QCOMPARE(figure.m_lastAction, 41);
        // The kinds above are set by the command itself, but the text comes with the repaint, so
        // QTRY_COMPARE lets events run while the text does not match yet.
        QTRY_COMPARE(window->Pane(2)->text(), text2D);
        QCOMPARE(window->Pane(3)->text(), text3D);
        QCOMPARE(window->Pane(4)->text(), QString("перемещение по OY"));
    }

    void hypercubeRestoresTheLoadedFigure() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        CFigure& figure = window->Model().Current();
        // Taken after start-up, so it already includes the move into view; the reload must repeat
        // that move to give the same numbers.
        const Point4D loaded = figure.m_vertices[5];
        QTest::keyClick(window->Canvas(), Qt::Key_S);
        QTest::keyClick(window->Canvas(), Qt::Key_Right);
        Choose(*window, {"проекция на 2D", "центральные", "двухточечная"});
        Choose(*window, {"проекция на 3D", "косоугольная", "свободная"});
        // Makes sure that the keys really moved the vertex; without this the equalities after the
        // reload could hold for a figure that was never touched.
        QVERIFY(figure.m_vertices[5].x != loaded.x);

        Choose(*window, {"файл", "загрузить", "гиперкуб"});
        QCOMPARE(figure.m_vertices[5].x, loaded.x);
        QCOMPARE(figure.m_vertices[5].y, loaded.y);
        QCOMPARE(figure.m_vertices[5].z, loaded.z);
        QCOMPARE(figure.m_vertices[5].q, loaded.q);
        // The reload ends with the move into view just as start-up does, hence 41 again and not 0.
        QCOMPARE(figure.m_lastAction, 41);
        QCOMPARE(figure.m_proj2DKind, 1);  // the 2D choice goes back, the 3D one stays
        QCOMPARE(figure.m_proj3DKind, 5);
        QTRY_COMPARE(window->Pane(2)->text(), QString("на 2D: ортографическая"));
        QCOMPARE(window->Pane(3)->text(), QString("на 3D: свободная"));
    }

    void failedLoadFromTheMenuShowsAtTheNextPaint() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        // Removed only after the window has loaded the figure, so that start-up succeeds and the
        // menu command, which reads the file again, is the one to fail.
        QFile::remove("Figures/Figure2.txt");
        Choose(*window, {"файл", "загрузить", "гиперкуб"});
        QCOMPARE(window->Model().Current().m_lastAction, -2);
        QCOMPARE(window->Pane(4)->text(), QString("перемещение по OY"));  // no repaint asked
        // repaint() paints before it returns, unlike update(), so the new text can be checked
        // without waiting.
        window->Canvas()->repaint();
        QCOMPARE(window->Pane(4)->text(), QString("не получилось загрузить"));
        QCOMPARE(window->Pane(1)->text(), QString("фигура: тессеракт"));
    }

    // Codes fall into groups with gaps between them, such as 10 for the rotation about XY to 15
    // for ZQ. 1 and 16 lie just past the codes 0 and 15, and a code without a text must blank the
    // pane rather than leave the former text there.
    void lastActionTexts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("cleared") << -1 << "очистка";
        QTest::newRow("loaded") << 0 << "загрузили фигуру";
        QTest::newRow("rotate ZQ") << 15 << "вращение вокруг ZQ";
        QTest::newRow("shrink") << 21 << "сжатие";
        QTest::newRow("reflect XYZ") << 33 << "отражение от XZY";
        QTest::newRow("move OQ") << 43 << "перемещение по OQ";
        QTest::newRow("outside 1") << 1 << "";
        QTest::newRow("outside 16") << 16 << "";
    }

    void lastActionTexts() {
        QFETCH(int, code);
        QFETCH(QString, text);
        FiguresFolder dir;
        const auto window = OpenWindow();
        // The code is written straight into the figure, with no command or key, so the text can
        // come only from the paint that follows.
        window->Model().Current().m_lastAction = code;
        window->Canvas()->repaint();
        QCOMPARE(window->Pane(4)->text(), text);
    }

    // Each pane is as wide as its initial text plus 6 pixels; none stretches.
    void panesKeepTheWidthsOfTheirInitialTexts() {
        FiguresFolder dir;
        // Wide enough for all five panes, with room left over that a stretching pane would take
        // up.
        const auto window = OpenWindow(QSize(1000, 300));
        // The trailing spaces count, as they set the widths. The start-up texts have replaced
        // these by now, so the widths below must come from the initial texts and not from what the
        // panes show.
        const QStringList initial = {
            " ", "фигура                       ", "проекция на 2D                    ",
            "проекция на 3D                    ", "последнее действие            "};
        const QFontMetrics metrics(window->m_statusBar->font());
        // Starts at -1 so that a first pane at x = 0 passes the strict comparison; after that each
        // pane must begin to the right of the one before it.
        int previousRight = -1;
        for (int index = 0; index < kStatusPaneCount; ++index) {
            const QLabel* pane = window->Pane(index);
            QCOMPARE(pane->width(), metrics.horizontalAdvance(initial[index]) + 6);
            QVERIFY(pane->x() > previousRight);
            previousRight = pane->geometry().right();
        }
        QVERIFY(previousRight < window->m_statusBar->width());
        window->resize(window->size() + QSize(300, 0));
        QTRY_COMPARE(window->Canvas()->width(), 1300);
        // At 1300 pixels the last pane must have kept both its width and its place, so the extra
        // 300 stay empty.
        QCOMPARE(window->Pane(4)->width(), metrics.horizontalAdvance(initial[4]) + 6);
        QCOMPARE(window->Pane(4)->geometry().right(), previousRight);
        // Narrower than the panes: the window follows, the last panes are cut off.
        window->resize(window->size() - QSize(1000, 0));
        QTRY_COMPARE(window->Canvas()->width(), 300);
        QCOMPARE(window->Pane(4)->width(), metrics.horizontalAdvance(initial[4]) + 6);
    }

    // Repainting with unchanged texts redraws no pane; a changed text redraws only its own.
    void aPaneIsRedrawnOnlyWhenItsTextChanges() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        // Lets the paints left over from opening the window finish before the counters are
        // attached, or they would be counted as redraws.
        QTest::qWait(50);
        EventCounter figurePane(window->Pane(1));
        EventCounter actionPane(window->Pane(4));
        window->Canvas()->repaint();
        // The canvas paint has rewritten the texts by now; a redraw that this caused in a pane
        // would still be queued, and it is delivered here so that the count of 0 means something.
        QCoreApplication::processEvents();
        QCOMPARE(figurePane.count + actionPane.count, 0);
        QTest::keyClick(window->Canvas(), Qt::Key_A);
        QTRY_COMPARE(window->Pane(4)->text(), QString("вращение вокруг XY"));
        // The label's text changes before the label is painted, so the redraw needs a wait of its
        // own.
        QTRY_VERIFY(actionPane.count > 0);
        QCOMPARE(figurePane.count, 0);
    }

    void noMenuPromptOrTipReachesTheStatusBar() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        QAction* item = MenuItem(*window, {"файл", "выход"});
        // The menu's items carry no tips, so one is set here. It is then sent by both routes: from
        // the item through the menu bar, and as an event straight to the window.
        item->setStatusTip("подсказка");
        item->showStatusText(window->m_menu);
        QStatusTipEvent tip("ещё подсказка");
        QCoreApplication::sendEvent(window.get(), &tip);
        QCOMPARE(window->m_statusBar->currentMessage(), QString());
        QCOMPARE(window->Pane(0)->text(), QString(" "));
        for (int index = 0; index < kStatusPaneCount; ++index) {
            // QStatusBar hides its ordinary widgets while it shows a temporary message, so a
            // prompt that got through would also show as hidden panes.
            QVERIFY(window->Pane(index)->isVisible());
        }
    }

    // Resizing repaints everything in place; moving the mouse changes nothing.
    void resizeAndMouseMoveKeepTheFigureInPlace() {
        FiguresFolder dir;
        const auto window = OpenWindow(QSize(640, 480));
        const QImage before = ShownCanvas(*window);
        QTest::mouseMove(window->Canvas(), QPoint(300, 200));
        QTest::mouseMove(window->Canvas(), QPoint(310, 220));
        QCOMPARE(window->Model().Current().m_lastAction, 41);
        window->resize(window->size() + QSize(100, 50));
        QTRY_COMPARE(window->Canvas()->width(), 740);
        const QImage after = ShownCanvas(*window);
        // The old 640 x 480 area must match pixel for pixel: the figure keeps its distance from
        // the top left corner and is neither centred anew nor scaled.
        QCOMPARE(after.copy(0, 0, 640, 480), before);
        // The canvas is now 740 x 530, so (700, 500) lies in the strip gained on both sides and
        // must have been painted white.
        QCOMPARE(after.pixel(700, 500), QColor(Qt::white).rgb());
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
