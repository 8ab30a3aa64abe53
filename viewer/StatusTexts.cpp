// The four status texts: the figure, the two projections in use and the last action.
#include <QLabel>

#include "viewer/MyMainWnd.h"
#include "viewer/StatusTextTable.h"

void CMyMainWnd::UpdateStatusTexts() {
    const std::array<std::string, 4> texts = StatusTextsOf(m_figures[m_current], m_current);
    for (int pane = 0; pane < 4; ++pane) {
        SetPaneText(pane + 1, QString::fromStdString(texts[pane]));
    }
}
