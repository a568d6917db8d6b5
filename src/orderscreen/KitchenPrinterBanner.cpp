/*
 * Shows one failing kitchen printer at a time, with a retry key and a key that redirects its
 * tickets to a working printer. refresh is the single place that reads the dispatch state: it
 * picks the first failing printer, finds a target, sets the texts and shows or hides the banner.
 * It runs at construction, on every statusChanged and after each button press. The two click
 * handlers act on the printer and target chosen by the last refresh.
 */
#include "orderscreen/KitchenPrinterBanner.h"

#include <QCoreApplication>

#include "core/KitchenDispatch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

KitchenPrinterBanner::KitchenPrinterBanner(KitchenDispatch *kitchen, QWidget *parent)
    : QFrame(parent), m_kitchen(kitchen)
{
    setObjectName(QStringLiteral("pnlKitchen"));
    // Lets the style sheet's background and border paint on this frame.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QFrame#pnlKitchen { background: #fef2f2; border: 2px solid #dc2626; border-radius: 8px; }"
        "QLabel#lKitchen { color: #991b1b; font-size: 13px; font-weight: 700; border: none; background: transparent; }"
        "QPushButton { background: #dc2626; color: white; font-size: 15px; font-weight: 700; border: none;"
        " border-radius: 8px; padding: 0 8px; min-height: 48px; }"
        "QPushButton:pressed { background: #991b1b; }"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lKitchen"));
    m_text->setWordWrap(true);
    m_retry = new QPushButton(QCoreApplication::translate("KitchenPrinterBanner", "In lại"), this);
    m_retry->setObjectName(QStringLiteral("sbKitchenRetry"));
    m_retry->setFixedHeight(ButtonHeight);
    m_move = new QPushButton(this);
    m_move->setObjectName(QStringLiteral("sbKitchenMove"));
    m_move->setFixedHeight(ButtonHeight);
    // The reason on the left, the two touch buttons beside it: one strip, so
    // that it takes little of the order list's height.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(6);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_retry);
    layout->addWidget(m_move);

    connect(m_retry, &QPushButton::clicked, this, [this] {
        // Skips the call with no dispatch or when nothing is failing (m_printer 0); refresh runs
        // either way, so the banner reflects the new state even if no statusChanged follows.
        if (m_kitchen && m_printer > 0)
            m_kitchen->retry(m_printer);
        refresh();
    });
    connect(m_move, &QPushButton::clicked, this, [this] {
        // Redirects only when a working target exists; the move key is hidden while m_target is 0.
        if (m_kitchen && m_printer > 0 && m_target > 0)
            m_kitchen->redirect(m_printer, m_target);
        refresh();
    });
    if (m_kitchen)
        connect(m_kitchen, &KitchenDispatch::statusChanged, this, &KitchenPrinterBanner::refresh);
    refresh();
}

void KitchenPrinterBanner::refresh()
{
    const QList<int> failing = m_kitchen ? m_kitchen->failingPrinters() : QList<int>();
    // Only the first failing printer is shown; after it recovers, the next refresh moves on to the
    // next one in the list.
    m_printer = failing.isEmpty() ? 0 : failing.first();
    m_target = 0;
    if (m_printer == 0) {
        hide();
        return;
    }
    // m_kitchen is non-null here because m_printer can only be nonzero when it is. The target is
    // the first printer, in printers() order, that is not failing. Example: printers 1, 2, 3 with
    // 1 and 2 failing give m_printer 1 and m_target 3; if all three fail, m_target stays 0 and the
    // move key is hidden.
    for (const int n : m_kitchen->printers()) {
        if (!failing.contains(n)) {
            m_target = n;
            break;
        }
    }
    m_text->setText(QCoreApplication::translate("KitchenPrinterBanner", "Máy in bếp %1 không in: %2").arg(m_printer).arg(m_kitchen->problem(m_printer)));
    m_move->setText(QCoreApplication::translate("KitchenPrinterBanner", "In ở máy bếp %1").arg(m_target));
    m_move->setVisible(m_target > 0);
    show();
    raise();
}
