// The help commands: the key reference dialog built from dialog 103, and the project's page.
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QWindow>
#include <functional>

#include "ViewerFixture.h"
#include "model/resources/Dialog103.h"
#include "viewer/Help.h"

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
    // The 26 controls in their order, with their texts, at their places in dialog units; the
    // dialog of fixed size centred over the main window.
    void keyDialogIsDialog103() {
        WorkingDir dir;
        const auto window = OpenWindow();
        WithKeyDialog(*window, [&](QDialog& dialog) {
            const DialogResource& resource = Dialog103();
            QCOMPARE(dialog.windowTitle(), QString("используй клавиши:"));
            QVERIFY(dialog.isModal());
            const DialogUnits units = DialogUnitsOf(dialog.font());
            const QSize size = ToPixels(units, 0, 0, 155, 261).size();
            QCOMPARE(dialog.size(), size);
            QCOMPARE(dialog.minimumSize(), size);
            QCOMPARE(dialog.maximumSize(), size);
            QVERIFY((dialog.geometry().center() - window->geometry().center()).manhattanLength() <=
                    2);
            const QList<QWidget*> controls = Controls(dialog);
            QCOMPARE(controls.size(), qsizetype(26));
            for (qsizetype i = 0; i < controls.size(); ++i) {
                const DialogControl& row = resource.controls[i];
                QCOMPARE(TextOf(controls[i]), QString::fromUtf8(row.text));
                QCOMPARE(controls[i]->geometry(),
                         ToPixels(units, row.x, row.y, row.width, row.height));
            }
            const auto* ok = qobject_cast<QPushButton*>(controls[0]);
            QVERIFY(ok && ok->isDefault());
            QCOMPARE(TextOf(controls[4]), QString("XY XZ XQ YZ YQ ZQ "));
            QCOMPARE(TextOf(controls[12]), QString("пространств   "));
        });
    }

    // Dialog units come from the 8-point dialog font: a quarter of the mean width of the Latin
    // letters, an eighth of its height.
    void dialogUnitsFollowTheFont() {
        const QFont font = DialogFont(Dialog103());
        QCOMPARE(font.pointSize(), 8);
        const QFontMetricsF metrics(font);
        const DialogUnits units = DialogUnitsOf(font);
        QCOMPARE(units.x * 4 * 52,
                 metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(units.y, QFontMetrics(font).height() / 8.0);
        QCOMPARE(ToPixels({2, 2}, 45, 240, 50, 14), QRect(90, 480, 100, 28));
        QCOMPARE(ToPixels({1.5, 1.625}, 7, 7, 112, 8), QRect(11, 11, 168, 13));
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
        WorkingDir dir;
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
        WorkingDir dir;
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
        WorkingDir dir;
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
        WorkingDir dir;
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
        WorkingDir dir;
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
        QCOMPARE(catcher.opened,
                 QList<QUrl>{QUrl::fromLocalFile(QDir(dir.Path()).filePath("docs/index.html"))});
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
