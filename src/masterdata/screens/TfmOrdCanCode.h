#pragma once

#include "masterdata/screens/CodeTableScreen.h"

// The cancel reasons offered when an order line is cancelled.
class TfmOrdCanCode : public CodeTableScreen
{
    Q_OBJECT

public:
    explicit TfmOrdCanCode(Terminal &terminal, QWidget *parent = nullptr);
};
