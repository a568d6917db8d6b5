#include "orderscreen/WidgetEntryDialogs.h"

#include "catalog/Catalog.h"
#include "core/Terminal.h"
#include "orderscreen/TfmOpenDanga.h"
#include "orderscreen/TfmOrdUser.h"
#include "orderscreen/TfmSetMenu.h"

#include <memory>

namespace {

// The catalog to show; an empty one while none is loaded.
const Catalog &catalogOf(const Terminal &terminal)
{
    if (terminal.catalog)
        return *terminal.catalog;
    static const std::unique_ptr<Catalog> empty = std::make_unique<Catalog>();
    return *empty;
}

}

WidgetEntryDialogs::WidgetEntryDialogs(Terminal &terminal, QWidget *parent)
    : m_terminal(terminal), m_parent(parent)
{
}

std::optional<qint64> WidgetEntryDialogs::askOpenPrice()
{
    TfmOpenDanga dialog(m_terminal, catalogOf(m_terminal), m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Amount;
}

std::vector<SetMenuPick> WidgetEntryDialogs::askSetMenu(const SetMenuRequest &request)
{
    TfmSetMenu dialog(m_terminal, catalogOf(m_terminal), request, m_parent);
    // A set without anything to choose asks nothing.
    if (dialog.steps().finished())
        return {};
    dialog.exec();
    // The picks stand however the dialog is closed, as lines already taken.
    return dialog.steps().picks();
}

std::optional<OrderTaker> WidgetEntryDialogs::askOrderTaker(const OrderTakerRequest &request)
{
    TfmOrdUser dialog(m_terminal, catalogOf(m_terminal), request, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice().result();
}
