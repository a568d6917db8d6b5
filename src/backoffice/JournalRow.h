#pragma once

// journalRow() lives in core beside the journal store.
#include "core/JournalRow.h"
