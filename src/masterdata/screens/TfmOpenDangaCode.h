#pragma once

#include "masterdata/screens/CodeTableScreen.h"

// The open-price codes: preset prices of open-price items, by POS group.
class TfmOpenDangaCode : public CodeTableScreen
{
    Q_OBJECT

public:
    explicit TfmOpenDangaCode(Terminal &terminal, QWidget *parent = nullptr);
};
