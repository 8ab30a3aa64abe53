// The help commands: the key reference dialog, built from dialog 103, and the project's page.
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "model/FrontEnd.h"
#include "model/resources/Dialog103.h"
#include "viewer/Help.h"
#include "viewer/MyMainWnd.h"

namespace {

QWidget* CreateControl(const DialogControl& control, QDialog& dialog) {
    const QString text = QString::fromUtf8(Text(control.text));
    if (control.kind == ControlKind::kDefaultPushButton) {
        auto* button = new QPushButton(text, &dialog);
        button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        return button;
    }
    auto* label = new QLabel(text, &dialog);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

QFont DialogFont(const DialogResource& resource) {
    // The platform's dialog font at the template's size stands in for the named one.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(resource.fontPointSize);
    return font;
}

DialogUnits DialogUnitsOf(const QFont& font) {
    // The average character width as dialogs measure it: the mean advance of the 52 Latin
    // letters. (The font's own average, from its tables, is a fifth smaller for DejaVu Sans and
    // would cut the dialog's Cyrillic labels short.) The height is the whole-pixel line height.
    const QString letters = QString::fromLatin1(kDialogUnitLetters);
    const double averageWidth = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
    return {averageWidth / kDialogUnitsPerCharacter,
            static_cast<double>(QFontMetrics(font).height()) / kDialogUnitsPerLine};
}

QRect ToPixels(const DialogUnits& units, int x, int y, int width, int height) {
    const PixelBox box = DialogBoxInPixels(units.x, units.y, x, y, width, height);
    return QRect(box.left, box.top, box.width, box.height);
}

std::unique_ptr<QDialog> CreateDialog(const DialogResource& resource, QWidget* owner) {
    auto dialog =
        std::make_unique<QDialog>(owner, Qt::Dialog | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(QString::fromUtf8(Text(resource.caption)));
    dialog->setFont(DialogFont(resource));
    const DialogUnits units = DialogUnitsOf(dialog->font());
    dialog->setFixedSize(ToPixels(units, 0, 0, resource.width, resource.height).size());
    for (const DialogControl& control : resource.controls) {
        CreateControl(control, *dialog)
            ->setGeometry(ToPixels(units, control.x, control.y, control.width, control.height));
    }
    return dialog;
}

QUrl WebPageUrl() {
    return QUrl::fromLocalFile(
        QDir::current().absoluteFilePath(QString::fromUtf8(kWebPageAddress)));
}

void CMyMainWnd::OnKeys() {
    // Modal over the main window, which centres it; the scenario's ticks and the window's
    // paints go on behind it.
    const std::unique_ptr<QDialog> dialog = CreateDialog(Dialog103(), this);
    dialog->exec();
}

void CMyMainWnd::OnWebPage() {
    QDesktopServices::openUrl(WebPageUrl());
}
