/*
 * Builds the modal payment view: a five-column list of the summary's lines, a grid of totals under
 * it and three buttons. The total of goods and the amount to receive are always shown; discount,
 * service charge, VAT and rounding appear only when nonzero. Back rejects the dialog; card and
 * cash store their tender through choose and then accept, so chosen() stays None whenever the
 * dialog is rejected.
 */
#include "payment/screens/TfmCalcView.h"

#include <QCoreApplication>

#include "core/TextFormat.h"
#include "orderscreen/EntryDialogLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmCalcView::TfmCalcView(const PaymentSummary &summary, bool vatIncluded, QWidget *parent) : TouchDialog(parent)
{
    setObjectName(QStringLiteral("TfmCalcView"));
    // The shared entry-dialog look is extended so the amount to receive, the label named lAccept,
    // stands out in large bold green.
    setStyleSheet(EntryDialogLook::styleSheet()
                  + QStringLiteral("QLabel#lAccept { font-size: 30pt; font-weight: bold; color: #15803d; }"
                                   "QTreeWidget { font-size: 12pt; }"));
    setFixedSize(760, 600);

    auto *title = new QLabel(QCoreApplication::translate("TfmCalcView", "Thanh toán"), this);
    title->setObjectName(QStringLiteral("lTitle"));

    auto *list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("LV"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHeaderLabels({QCoreApplication::translate("TfmCalcView", "Tên món"), QCoreApplication::translate("TfmCalcView", "SL"), QCoreApplication::translate("TfmCalcView", "Đơn giá"),
                           QCoreApplication::translate("TfmCalcView", "Giảm"), QCoreApplication::translate("TfmCalcView", "Thành tiền")});
    // The name column takes all spare width while the four number columns shrink to their
    // contents.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // One row per summary line, in the summary's order; the quantity is a plain number, while unit
    // price, discount and amount go through FormatAmount, and all four are right-aligned.
    for (const PaymentSummary::Line &line : summary.lines) {
        auto *item = new QTreeWidgetItem(list, {line.name, QString::number(line.Qty), FormatAmount(line.Danga),
                                                FormatAmount(line.DCAmt), FormatAmount(line.Amount)});
        for (int column = 1; column < 5; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }

    // The figures under the list: only those that apply are shown.
    const OrderTotals &t = summary.totals;
    auto *figures = new QGridLayout;
    int row = 0;
    // Adds a caption and its formatted value on the next grid row and names the value label so it
    // can be found by object name; a figure not shown takes no row, so the shown ones stay packed
    // without gaps.
    auto figure = [&](const char *name, const QString &caption, qint64 amount, bool shown) {
        if (!shown)
            return;
        auto *label = new QLabel(caption, this);
        auto *value = new QLabel(FormatAmount(amount), this);
        value->setObjectName(QLatin1String(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(label, row, 0);
        figures->addWidget(value, row, 1);
        ++row;
    };
    figure("lSaleTotal", QCoreApplication::translate("TfmCalcView", "Tổng tiền hàng"), t.SaleTotal, true);
    figure("lSaleAmt", QCoreApplication::translate("TfmCalcView", "Giảm giá"), t.SaleAmt, t.SaleAmt != 0);
    figure("lSvc", QCoreApplication::translate("TfmCalcView", "Phí dịch vụ"), t.Svc, t.Svc != 0);
    // With vatIncluded the VAT is captioned as already inside the total rather than added on top
    // of it.
    figure("lVat", vatIncluded ? QCoreApplication::translate("TfmCalcView", "Trong đó thuế VAT") : QCoreApplication::translate("TfmCalcView", "Thuế VAT"), t.Vat, t.Vat != 0);
    // The rounding is shown negated, so a Cut of 300 is displayed as the amount -300.
    figure("lCut", QCoreApplication::translate("TfmCalcView", "Làm tròn"), -t.Cut, t.Cut != 0);
    figure("lAccept", QCoreApplication::translate("TfmCalcView", "Cần thu"), t.Accept, true);

    QPushButton *back = touchButton(QStringLiteral("sbBack"), QCoreApplication::translate("TfmCalcView", "Quay lại"));
    EntryDialogLook::setRole(back, "cancel");
    QPushButton *card = touchButton(QStringLiteral("sbCard"), QCoreApplication::translate("TfmCalcView", "Thẻ"));
    EntryDialogLook::setRole(card, "ok");
    QPushButton *cash = touchButton(QStringLiteral("sbCash"), QCoreApplication::translate("TfmCalcView", "Tiền mặt"));
    EntryDialogLook::setRole(cash, "ok");
    // Back only rejects, leaving the order as it was for the caller; card and cash accept through
    // choose.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(card, &QPushButton::clicked, this, [this] { choose(Tender::Card); });
    connect(cash, &QPushButton::clicked, this, [this] { choose(Tender::Cash); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(card);
    buttons->addWidget(cash);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(list, 1);
    layout->addLayout(figures);
    layout->addLayout(buttons);
}

void TfmCalcView::choose(Tender tender)
{
    // The tender must be set before accept, because the caller reads chosen() as soon as exec
    // returns Accepted.
    m_chosen = tender;
    accept();
}
