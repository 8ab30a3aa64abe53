// The help commands: the key reference dialog built from dialog 103, and the project's page.
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QWindow>
#include <functional>

#include "ViewerFixture.h"

namespace {

// Runs `inside` once "клавиши" has opened its dialog, then returns when the dialog is closed.
void WithKeyDialog(CMyMainWnd& window, const std::function<void(QDialog&)>& inside) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        ran = true;
        inside(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    Choose(window, {"помощь", "клавиши"});
    QVERIFY(ran);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The controls in their order of creation.
QList<QWidget*> Controls(const QDialog& dialog) {
    QList<QWidget*> controls;
    for (QObject* child : dialog.children()) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child)) {
            controls << static_cast<QWidget*>(child);
        }
    }
    return controls;
}

QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    return static_cast<const QPushButton*>(control)->text();
}

// Receives what the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void keyDialogIsDialog103_data() {
        QTest::addColumn<int>("index");  // in the order of creation
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels");
        // Worked out from the dialog font as these tests get it: DejaVu Sans at 8 points, 11
        // pixels at 96 dots an inch. The 52 Latin letters advance 352.890625 pixels, so a
        // horizontal unit is 352.890625 / 52 / 4 = 1.69659 pixels; the line is 13 pixels high,
        // so a vertical unit is 13 / 8 = 1.625 pixels. Each edge is rounded on its own:
        //   OK, 45 240 50 14: x 45 * 1.69659 = 76.35 -> 76, (45 + 50) * 1.69659 = 161.18 -> 161;
        //     y 240 * 1.625 = 390, (240 + 14) * 1.625 = 412.75 -> 413.
        //   the rotation planes, 35 23 12 53: x 59.38 -> 59, 47 * 1.69659 = 79.74 -> 80;
        //     y 37.375 -> 37, 76 * 1.625 = 123.5 -> 124 (a half rounds up).
        //   the reflection heading, 11 81 50 8: x 18.66 -> 19, 61 * 1.69659 = 103.49 -> 103;
        //     y 131.625 -> 132, 89 * 1.625 = 144.625 -> 145.
        //   the reflection keys, 61 89 8 34: x 103.49 -> 103, 69 * 1.69659 = 117.06 -> 117;
        //     y 144.625 -> 145, 123 * 1.625 = 199.875 -> 200.
        //   the last moving keys, 61 167 86 8: x 103, 147 * 1.69659 = 249.40 -> 249;
        //     y 271.375 -> 271, 175 * 1.625 = 284.375 -> 284.
        QTest::newRow("OK") << 0 << "OK" << QRect(76, 390, 85, 23);
        QTest::newRow("rotation planes") << 4 << "XY XZ XQ YZ YQ ZQ " << QRect(59, 37, 21, 87);
        QTest::newRow("reflection heading") << 12 << "пространств   " << QRect(19, 132, 84, 13);
        QTest::newRow("reflection keys") << 15 << "x y z p" << QRect(103, 145, 14, 55);
        QTest::newRow("last moving keys") << 25 << "запятая/точка" << QRect(103, 271, 146, 13);
    }

    // The dialog of fixed size centred over the main window, its controls at their places.
    void keyDialogIsDialog103() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        FiguresFolder dir;
        const auto window = OpenWindow();
        WithKeyDialog(*window, [&](QDialog& dialog) {
            const QFontInfo font(dialog.font());
            if (font.family() != "DejaVu Sans" || font.pixelSize() != 11) {
                QSKIP("the pixels below are worked out for DejaVu Sans at 11 pixels");
            }
            QCOMPARE(dialog.font().pointSize(), 8);
            const QFontMetricsF metrics(dialog.font());
            QCOMPARE(
                metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                352.890625);
            QCOMPARE(QFontMetrics(dialog.font()).height(), 13);

            QCOMPARE(dialog.windowTitle(), QString("используй клавиши:"));
            QVERIFY(dialog.isModal());
            // 155 x 261 units: 155 * 1.69659 = 262.97 -> 263, 261 * 1.625 = 424.125 -> 424.
            const QSize size(263, 424);
            QCOMPARE(dialog.size(), size);
            QCOMPARE(dialog.minimumSize(), size);
            QCOMPARE(dialog.maximumSize(), size);
            QVERIFY((dialog.geometry().center() - window->geometry().center()).manhattanLength() <=
                    2);
            const QList<QWidget*> controls = Controls(dialog);
            QCOMPARE(controls.size(), qsizetype(26));
            QCOMPARE(TextOf(controls[index]), text);
            QCOMPARE(controls[index]->geometry(), pixels);
            const auto* ok = qobject_cast<QPushButton*>(controls[0]);
            QVERIFY(ok && ok->isDefault());
        });
    }

    // Each word of the narrow columns stands on a line of its own, whole, beside its key text.
    void columnsReadWordBesideKey_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("keys");  // the key text beside each word
        QTest::addColumn<bool>("keysAreLines");
        QTest::newRow("rotation") << 4 << QList<int>{5, 6, 7, 8, 9, 10} << false;
        QTest::newRow("reflection") << 14 << QList<int>{15} << true;
        QTest::newRow("moving") << 21 << QList<int>{22, 23, 24, 25} << false;
    }

    void columnsReadWordBesideKey() {
        QFETCH(int, column);
        QFETCH(QList<int>, keys);
        QFETCH(bool, keysAreLines);
        FiguresFolder dir;
        const auto window = OpenWindow();
        WithKeyDialog(*window, [&](QDialog& dialog) {
            const QList<QWidget*> controls = Controls(dialog);
            const QWidget* words = controls[column];
            const QFontMetrics metrics(words->font());
            const QStringList wordList = TextOf(words).split(' ', Qt::SkipEmptyParts);
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, words->width(), 1000),
                                                       Qt::TextWordWrap, TextOf(words));
            QCOMPARE(wrapped.height(), int(wordList.size()) * metrics.lineSpacing());
            for (const QString& word : wordList) {
                QVERIFY2(metrics.horizontalAdvance(word) <= words->width(), qPrintable(word));
            }
            QVERIFY(words->height() >= int(wordList.size()) * metrics.lineSpacing());
            for (qsizetype line = 0; line < wordList.size(); ++line) {
                const QWidget* key = controls[keysAreLines ? keys[0] : keys[line]];
                const int wordMiddle =
                    words->y() + int(line) * metrics.lineSpacing() + metrics.height() / 2;
                const int keyTop =
                    key->y() + (keysAreLines ? int(line) * metrics.lineSpacing() : 0);
                QVERIFY2(wordMiddle >= keyTop && wordMiddle < keyTop + metrics.height(),
                         qPrintable(wordList[line]));
                QVERIFY(key->x() >= words->geometry().right());
            }
            if (keysAreLines) {
                const QWidget* key = controls[keys[0]];
                for (const QString& word : TextOf(key).split(' ')) {
                    QVERIFY(metrics.horizontalAdvance(word) <= key->width());
                }
            }
        });
    }

    // Every label shows all of its words within its box; only the first heading runs out of
    // room for "плоскостей", which control 3 repeats on the line below.
    void labelsShowTheirWholeText() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        WithKeyDialog(*window, [&](QDialog& dialog) {
            const QList<QWidget*> controls = Controls(dialog);
            for (qsizetype i = 2; i < controls.size(); ++i) {
                const QWidget* label = controls[i];
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, label->width(), 1000),
                                                       Qt::TextWordWrap, TextOf(label));
                QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                         qPrintable(TextOf(label)));
            }
        });
    }

    void closing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("close box") << 3;
    }

    // Each way closes the dialog; it opens again the same.
    void closing() {
        QFETCH(int, how);
        FiguresFolder dir;
        const auto window = OpenWindow();
        for (int time = 0; time < 2; ++time) {
            WithKeyDialog(*window, [&](QDialog& dialog) {
                QCOMPARE(Controls(dialog).size(), qsizetype(26));
                switch (how) {
                    case 0:
                        QTest::mouseClick(Controls(dialog)[0], Qt::LeftButton);
                        break;
                    case 1:
                        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
                        break;
                    case 2:
                        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
                        break;
                    default:
                        dialog.windowHandle()->close();
                }
                QTRY_VERIFY(!dialog.isVisible());
            });
        }
    }

    // While the dialog is open keys don't reach the window, and the scenario goes on.
    void dialogHoldsKeysBackButNotTheScenario() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        Choose(*window, {"сценарий"});
        WithKeyDialog(*window, [&](QDialog&) {
            const int ticks = window->Model().ScenarioTicks();
            QTest::keyClick(window->windowHandle(), Qt::Key_Right);
            QTest::keyClick(window->windowHandle(), Qt::Key_X);
            QCOMPARE(window->Model().Current().m_center.x, 300.0);
            QTRY_VERIFY(window->Model().ScenarioTicks() > ticks + 2);
            QCOMPARE(window->Model().Current().m_lastAction, 10);
        });
        Choose(*window, {"сценарий"});
    }

    // "в инет" asks the desktop to open the page shipped in docs/, and changes nothing else.
    void webPageOpensTheShippedPage() {
        FiguresFolder dir;
        const auto window = OpenWindow();
        Choose(*window, {"проекция на 3D", "центральные", "двухточечная"});
        QTest::keyClick(window->Canvas(), Qt::Key_S);
        QTest::qWait(20);
        const CFigure& figure = window->Model().Current();
        const Point4D vertex = figure.m_vertices[3];
        QStringList panes;
        for (int index = 0; index < kStatusPaneCount; ++index) {
            panes << window->Pane(index)->text();
        }
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "Open");
        Choose(*window, {"помощь", "в инет"});
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(
            catcher.opened,
            QList<QUrl>{QUrl::fromLocalFile(
                QDir(QString::fromStdString(dir.Path().string())).filePath("docs/index.html"))});
        QTest::qWait(20);
        QCOMPARE(figure.m_vertices[3].x, vertex.x);
        QCOMPARE(figure.m_vertices[3].z, vertex.z);
        QCOMPARE(figure.m_lastAction, 11);
        QCOMPARE(figure.m_proj3DKind, 8);
        QCOMPARE(figure.m_proj2DKind, 1);
        for (int index = 0; index < kStatusPaneCount; ++index) {
            QCOMPARE(window->Pane(index)->text(), panes[index]);
        }
    }

    // The page exists where the program looks for it from the repository's root.
    void shippedPageIsThere() { QVERIFY(QFile::exists(QUADREL_SOURCE_DIR "/docs/index.html")); }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
