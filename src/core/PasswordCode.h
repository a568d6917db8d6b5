#pragma once

#include <QString>

#include <optional>

// Scrambles a password into the 16-character code of the master login.
// Returns nothing when a character is neither a decimal nor a hexadecimal digit.
std::optional<QString> GetPW(const QString &password);
