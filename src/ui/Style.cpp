/*
 * Sets one application-wide font and style sheet that every screen inherits: a 12-point font from
 * the first listed family available, touch-sized push buttons and line edits, and taller keys for
 * buttons whose touchKey property is true.
 */
#include "ui/Style.h"

#include <QApplication>
#include <QFont>

void Style::apply(QApplication &app)
{
    QFont font = app.font();
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(12);
    app.setFont(font);
    // Replaces any style sheet set earlier on the application.
    app.setStyleSheet(QStringLiteral(
        "QPushButton { min-height: 48px; border-radius: 6px; padding: 4px 10px;"
        " background: #2f6fad; color: white; font-weight: 600; border: 1px solid #245a8c; }"
        "QPushButton:pressed { background: #1d4a75; }"
        "QPushButton:disabled { background: #9aa8b6; color: #e8edf2; border-color: #8896a4; }"
        "QPushButton[touchKey=\"true\"] { min-height: 64px; font-size: 18px; }"
        "QLineEdit { min-height: 40px; font-size: 18px; padding: 2px 6px; }"));
}
