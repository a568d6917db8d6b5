/*
 * Supplies the style sheet shared by the entry dialogs and a helper that tags a push button with a
 * role the sheet selects on. The sheet styles labels, line edits, lists and check boxes by type,
 * and a few labels by object name. It gives push buttons a base look plus pressed, disabled and
 * checked states. A button's colours and font size then come from the role property that setRole
 * writes.
 */
#include "orderscreen/EntryDialogLook.h"

#include <QPushButton>

QString EntryDialogLook::styleSheet()
{
    // Rules with a [role=...] selector are more specific than the bare QPushButton rule, so they
    // replace its background, colour and font size on tagged buttons; a role that has no rule here
    // keeps the base look.
    return QStringLiteral(
        "QDialog { background: #f4f6f9; }"
        "QLabel { color: #1e293b; font-size: 16px; }"
        "QLabel#lTitle { font-size: 22px; font-weight: 700; color: #0f172a; }"
        "QLabel#lStep, QLabel#lPage, QLabel#lCount { font-size: 17px; font-weight: 600; color: #334155; }"
        "QPushButton { min-height: 56px; border-radius: 8px; background: #ffffff; color: #1e293b;"
        " border: 1px solid #cbd5e1; font-size: 17px; font-weight: 600; padding: 4px 8px; }"
        "QPushButton:pressed { background: #dbeafe; }"
        "QPushButton:disabled { background: #eef1f5; color: #a0aab8; border-color: #dde3ea; }"
        "QPushButton:checked { background: #2563eb; color: white; border-color: #1d4ed8; }"
        "QPushButton[role=\"key\"] { font-size: 24px; }"
        "QPushButton[role=\"choice\"] { font-size: 16px; }"
        "QPushButton[role=\"nav\"] { background: #e2e8f0; }"
        "QPushButton[role=\"ok\"] { background: #16a34a; color: white; border-color: #15803d; font-size: 20px; }"
        "QPushButton[role=\"ok\"]:pressed { background: #15803d; }"
        "QPushButton[role=\"cancel\"] { background: #64748b; color: white; border-color: #475569; font-size: 20px; }"
        "QLineEdit { font-size: 26px; min-height: 52px; padding: 2px 10px; border: 2px solid #94a3b8;"
        " border-radius: 8px; background: white; color: #0f172a; }"
        "QListWidget { font-size: 16px; border: 1px solid #cbd5e1; border-radius: 8px; background: white; }"
        "QListWidget::item { min-height: 36px; }"
        "QListWidget::item:selected { background: #2563eb; color: white; }"
        "QCheckBox { font-size: 16px; color: #334155; }"
        "QCheckBox::indicator { width: 28px; height: 28px; }");
}

void EntryDialogLook::setRole(QPushButton *button, const char *role)
{
    // Stored as a QString so the sheet's quoted role comparisons match; Qt applies property
    // selectors when a widget is polished, so a role changed on a widget already shown needs the
    // style re-polished before it takes effect.
    button->setProperty("role", QString::fromLatin1(role));
}
