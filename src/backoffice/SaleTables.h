#pragma once

// Which pair of sale tables bills and lines are read from: the open day's
// working tables (HSALETOTAL / HSALE) or the history tables (WHSALETOTAL /
// WHSALE) the day close moves them to.
enum class SaleTables { OpenDay, History };
