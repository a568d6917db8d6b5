#pragma once

#include "core/StoreResult.h"

#include <QString>

// The reason a store call gave for failing; empty when it succeeded. Lets a
// table of cases hold calls whose results are of different types.
template <typename T>
QString failureOf(const StoreResult<T> &result)
{
    return result.ok() ? QString() : result.error();
}
