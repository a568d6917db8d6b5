#pragma once

#include <QString>

class QPushButton;

// The shared look of the order screen's entry dialogs: light background, large
// white keys, a green confirm and a grey cancel key, the chosen key in blue.
namespace EntryDialogLook {

QString styleSheet();

// Marks a key's role for the style sheet: "ok", "cancel", "key", "choice", "nav".
void setRole(QPushButton *button, const char *role);

}
