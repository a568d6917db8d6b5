#pragma once

#include "masterdata/screens/CodeTableScreen.h"

// The gift-voucher kinds with their face value.
class TfmGiftCode : public CodeTableScreen
{
    Q_OBJECT

public:
    explicit TfmGiftCode(Terminal &terminal, QWidget *parent = nullptr);
};
