#pragma once

// The in-memory catalog (being written).
struct Catalog
{
};
