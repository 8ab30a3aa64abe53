#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <cstdio>

// The offscreen platform warns once per window resize that it keeps no size hints; a benchmark's
// output shows every other message.
inline void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints"))) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}
