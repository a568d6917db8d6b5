#pragma once

#include <QString>

// Asks the user for a count on the number pad; returns the typed digits
// (possibly empty).
class CountAsker
{
public:
    virtual ~CountAsker() = default;
    virtual QString askCount() = 0;
};
