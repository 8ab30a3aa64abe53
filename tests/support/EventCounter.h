#pragma once

// Counts the events of one type that reach an object (its own filters included, since it is
// asked first), and for paint events keeps the union of the areas painted.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

class EventCounter : public QObject {
public:
    explicit EventCounter(QObject* watched, QEvent::Type type = QEvent::Paint) : m_type(type) {
        watched->installEventFilter(this);
    }
    long count = 0;
    QRegion painted;

    void Reset() {
        count = 0;
        painted = QRegion();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type) {
            ++count;
            if (m_type == QEvent::Paint) {
                painted += static_cast<QPaintEvent*>(event)->region();
            }
        }
        return false;
    }

private:
    QEvent::Type m_type;
};
