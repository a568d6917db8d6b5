/*
 * Builds a TfmMessage for each question over the active window. When that window is the main
 * screen, the message is moved to a place offset from the main screen's position.
 */
#include "ui/WidgetPrompter.h"

#include "core/Settings.h"
#include "ui/TfmMessage.h"

#include <QApplication>

WidgetPrompter::WidgetPrompter(const Settings *settings, QWidget *mainWindow)
    : m_settings(settings), m_mainWindow(mainWindow)
{
}

std::optional<QPoint> WidgetPrompter::boxPosition(const QWidget *active) const
{
    // A destroyed main screen leaves the QPointer null, and every box then takes its default
    // place.
    if (!m_mainWindow || !active || active != m_mainWindow.data())
        return std::nullopt;
    const bool wide = m_settings && m_settings->Ver_X;
    return m_mainWindow->pos() + QPoint(wide ? 420 : 320, 150);
}

ModalResult WidgetPrompter::ask(const QString &text, int kind)
{
    QWidget *active = QApplication::activeWindow();
    TfmMessage box(active, m_settings ? m_settings->PG_PATH : QString());
    box.setText(text);
    box.setTag(kind);
    if (const auto place = boxPosition(active)) {
        // The box is sized before the move so it stands at the place with its final size.
        box.adjustSize();
        box.move(*place);
    }
    return box.run();
}
