#pragma once

// Dialogs built from a dialog resource, and the address of the project's page.
#include <QFont>
#include <QRect>
#include <memory>

class QDialog;
class QUrl;
class QWidget;
struct DialogResource;

// Pixels per dialog unit: a quarter of the font's average character width horizontally (the
// mean of the Latin letters), an eighth of its height vertically.
struct DialogUnits {
    double x;
    double y;
};

QFont DialogFont(const DialogResource& resource);
DialogUnits DialogUnitsOf(const QFont& font);
QRect ToPixels(const DialogUnits& units, int x, int y, int width, int height);
// A fixed-size dialog with the resource's caption and controls, owned by `owner`.
std::unique_ptr<QDialog> CreateDialog(const DialogResource& resource, QWidget* owner);
QUrl WebPageUrl();
