#pragma once

#include "core/Prompter.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

struct Settings;

// Asks through the touch message box. Over the main screen the box stands at a
// fixed place (left + 320, or + 420 on the wide layout, and top + 150); over any
// other window it takes its default place.
class WidgetPrompter : public Prompter
{
public:
    // `settings` gives the home folder of the pictures and the wide-layout
    // switch; it is read at every question, so later changes are followed.
    explicit WidgetPrompter(const Settings *settings, QWidget *mainWindow = nullptr);

    // The main screen exists only after the login; set it when it is created.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }

    ModalResult ask(const QString &text, int kind) override;

    // Where the box goes when `active` is the active window; nothing means the
    // default place.
    std::optional<QPoint> boxPosition(const QWidget *active) const;

private:
    const Settings *m_settings;
    QPointer<QWidget> m_mainWindow;
};
