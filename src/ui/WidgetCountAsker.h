#pragma once

#include "core/CountAsker.h"

#include <QString>

// Asks for a count on the touch number pad, over the active window.
class WidgetCountAsker : public CountAsker
{
public:
    explicit WidgetCountAsker(QString pgPath = {}) : m_pgPath(std::move(pgPath)) {}

    QString askCount() override;

private:
    QString m_pgPath;
};
