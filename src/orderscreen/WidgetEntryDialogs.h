#pragma once

#include "order/EntryDialogs.h"

class QWidget;
struct Terminal;

// Answers the entry questions with the touch dialogs TfmOpenDanga, TfmSetMenu
// and TfmOrdUser, each shown modally over `parent` and freed afterwards.
class WidgetEntryDialogs : public EntryDialogs
{
public:
    WidgetEntryDialogs(Terminal &terminal, QWidget *parent);

    std::optional<qint64> askOpenPrice() override;
    std::vector<SetMenuPick> askSetMenu(const SetMenuRequest &request) override;
    std::optional<OrderTaker> askOrderTaker(const OrderTakerRequest &request) override;

private:
    Terminal &m_terminal;
    QWidget *m_parent;
};
