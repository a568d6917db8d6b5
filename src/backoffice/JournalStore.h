#pragma once

// The journal lives in core, so that the order, table and payment stores can
// write their rows in their own transactions.
#include "core/JournalStore.h"
