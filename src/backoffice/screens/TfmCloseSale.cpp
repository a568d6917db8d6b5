/*
 * Builds the day close screen over a logic object that holds the chosen date, the settlement
 * figures, the counted cash and the close state. The constructor first hands the logic two
 * callbacks: one prints a form on the receipt printer, the other runs the login dialog in
 * confirmation mode. It then lays out the figures and calls FormShow. Each button makes one logic
 * call, and refresh or showFigures repaints from the logic; apart from the staff list the widgets
 * hold no state of their own.
 */
#include "backoffice/screens/TfmCloseSale.h"

#include "backoffice/BackOfficeStore.h"
#include "backoffice/screens/TfmCashCount.h"
#include "backoffice/screens/TfmLogin.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "printing/devices/PrinterOutput.h"
#include "printing/devices/ReportPreviewDialog.h"
#include "printing/devices/TerminalPrinters.h"
#include "ui/Cursor.h"
#include "ui/TfmCalendar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmCloseSale::TfmCloseSale(Terminal &terminal, SystemActions &system, QWidget *parent, const QString &forgottenDay)
    : TouchDialog(parent), m_terminal(terminal), m_system(system), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmCloseSale"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PM60B.jpg"));
    setStyleSheet(styleSheet() + QStringLiteral(
        "QLabel { font-size: 16px; }"
        "QLabel[figure=\"true\"] { font-size: 17px; font-weight: 600; }"
        "QLabel[bigFigure=\"true\"] { font-size: 26px; font-weight: 700; border: 1px solid #8896a4;"
        " border-radius: 6px; padding: 4px 8px; }"
        "QLabel#lMsg { font-size: 16px; color: #1d4f91; }"));
    // An empty forgottenDay leaves the date choice to the logic; otherwise the given day is passed
    // in before FormShow asks for the initial date.
    if (!forgottenDay.isEmpty())
        m_logic.setForgottenDay(forgottenDay);
    // With no printers the callback reports success, so the logic goes on as if it printed;
    // otherwise the receipt printer's result and error are passed back.
    m_logic.setPrinter([this](const TfmQRtype1 &form, QString *error) {
        if (!m_terminal.printers)
            return true;
        return m_terminal.printers->receipt().printReport(form.document(), QStringLiteral("close"), error);
    });
    // Mode 1 of TfmLogin, the confirmation mode; what a successful login allows is up to the
    // logic.
    m_logic.setLogin([this] {
        TfmLogin login(m_terminal, m_system, 1, this);
        return login.exec() == QDialog::Accepted;
    });

    auto *title = new QLabel(QCoreApplication::translate("TfmCloseSale", "Kết thúc ngày"), this);
    QFont bold = title->font();
    bold.setPointSize(18);
    bold.setBold(true);
    title->setFont(bold);

    DT1 = touchButton(QStringLiteral("DT1"), QString());
    DT1->setMinimumWidth(180);
    connect(DT1, &QPushButton::clicked, this, &TfmCloseSale::DT1Click);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Disabled: FormShow fills it and refresh makes it follow terminal.user, so it is never chosen
    // by hand.
    ComboBox1->setEnabled(false);
    ComboBox1->setMinimumHeight(44);
    ComboBox1->setMinimumWidth(260);

    auto *head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(new QLabel(QCoreApplication::translate("TfmCloseSale", "Ngày"), this));
    head->addWidget(DT1);
    head->addWidget(new QLabel(QCoreApplication::translate("TfmCloseSale", "Nhân viên"), this));
    head->addWidget(ComboBox1);

    // The figures: label, count, amount.
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(16);
    // Row 0 holds the column headings, so figure rows start at 1 and addRow moves row on.
    int row = 1;
    for (const auto &[column, text] : {std::pair {1, QCoreApplication::translate("TfmCloseSale", "Số")},
                                       std::pair {2, QCoreApplication::translate("TfmCloseSale", "Số tiền")}}) {
        auto *heading = new QLabel(text, this);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heading, 0, column);
    }
    // A null count leaves column 1 empty for amount-only rows; the caption label is returned so
    // that it can be hidden together with its figure.
    const auto addRow = [&](const QString &text, QLabel *count, QLabel *amount) {
        auto *label = new QLabel(text, this);
        grid->addWidget(label, row, 0);
        if (count)
            grid->addWidget(count, row, 1);
        grid->addWidget(amount, row, 2);
        ++row;
        return label;
    };
    lReady = figure("lReady");
    addRow(QCoreApplication::translate("TfmCloseSale", "Chuẩn bị tiền"), nullptr, lReady);
    addRow(QCoreApplication::translate("TfmCloseSale", "tiền mặt"), lCashCnt = figure("lCashCnt"), lCash = figure("lCash"));
    addRow(QCoreApplication::translate("TfmCloseSale", "Thẻ tín dụng"), lCreditCnt = figure("lCreditCnt"), lCredit = figure("lCredit"));
    addRow(QCoreApplication::translate("TfmCloseSale", "Phiếu quà tặng"), lGiftCnt = figure("lGiftCnt"), lGiftAmt = figure("lGiftAmt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "P O I N T"), lPointCnt = figure("lPointCnt"), lPointAMt = figure("lPointAMt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "Chấn thương"), lDivCnt = figure("lDivCnt"), lDivAmt = figure("lDivAmt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "Giảm giá"), lSaleCnt = figure("lSaleCnt"), lSaleAmt = figure("lSaleAmt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "Phục vụ"), lSVCcnt = figure("lSVCcnt"), lSVCamt = figure("lSVCamt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "Mất"), lLossCnt = figure("lLossCnt"), lLossAmt = figure("lLossAmt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "gửi"), lInCnt = figure("lInCnt"), lInAmt = figure("lInAmt"));
    addRow(QCoreApplication::translate("TfmCloseSale", "rút"), lOutCnt = figure("lOutCnt"), lBuyAmount = figure("lBuyAmount"));
    // Captions are kept so that showFigures can hide them along with their figures.
    m_giftRcvCaption = addRow(QCoreApplication::translate("TfmCloseSale", "hoàn trả"), nullptr, lGiftRcv = figure("lGiftRcv"));
    addRow(QCoreApplication::translate("TfmCloseSale", "không hoàn trả"), nullptr, lGiftDiv = figure("lGiftDiv"));
    m_cutCaption = addRow(QCoreApplication::translate("TfmCloseSale", "+Rút gọn"), nullptr, lCut = figure("lCut"));
    grid->setColumnStretch(0, 1);

    // The three figures of the drawer side by side.
    const auto big = [this](const char *name) {
        QLabel *label = figure(name);
        label->setProperty("figure", false);
        label->setProperty("bigFigure", true);
        label->setMinimumWidth(180);
        return label;
    };
    lTotal = big("lTotal");
    lCounted = big("lCounted");
    lAmount = big("lAmount");
    auto *drawer = new QGridLayout;
    drawer->addWidget(new QLabel(QCoreApplication::translate("TfmCloseSale", "Tiền phải có"), this), 0, 0);
    drawer->addWidget(new QLabel(QCoreApplication::translate("TfmCloseSale", "Tiền đếm được"), this), 0, 1);
    drawer->addWidget(new QLabel(QCoreApplication::translate("TfmCloseSale", "Chênh lệch"), this), 0, 2);
    drawer->addWidget(lTotal, 1, 0);
    drawer->addWidget(lCounted, 1, 1);
    drawer->addWidget(lAmount, 1, 2);

    auto *left = new QVBoxLayout;
    left->addLayout(grid);
    left->addStretch(1);
    left->addLayout(drawer);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setMaxLength(20);
    Edit1->setMinimumHeight(52);
    QFont amountFont = Edit1->font();
    amountFont.setPointSize(20);
    Edit1->setFont(amountFont);
    // The filter turns a touch of the read-only field into the note count dialog when counting by
    // note is on.
    Edit1->installEventFilter(this);
    sbCount = touchButton(QStringLiteral("sbCount"), QCoreApplication::translate("TfmCloseSale", "Đếm tiền"));
    connect(sbCount, &QPushButton::clicked, this, &TfmCloseSale::sbCountClick);
    sbCount->setVisible(terminal.settings.CountCashByNote);

    auto *counted = new QHBoxLayout;
    counted->addWidget(Edit1, 1);
    counted->addWidget(sbCount);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QCoreApplication::translate("TfmCloseSale", "Tiền mặt hiện tại"), this));
    right->addLayout(counted);
    right->addLayout(touchKeypad([this](const QString &key) { keyClick(key); }));
    right->addStretch(1);

    auto *body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addSpacing(16);
    body->addLayout(right, 2);

    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmCloseSale", "Tra cứu"));
    sbC = touchButton(QStringLiteral("sbC"), QCoreApplication::translate("TfmCloseSale", "Đổi thu ngân"));
    cbZ = touchButton(QStringLiteral("cbZ"), QCoreApplication::translate("TfmCloseSale", "Kết thúc ngày"));
    SpeedButton7 = touchButton(QStringLiteral("SpeedButton7"), QCoreApplication::translate("TfmCloseSale", "In"));
    sbPreview = touchButton(QStringLiteral("sbPreview"), QCoreApplication::translate("TfmCloseSale", "Xem"));
    BitBtn1 = touchButton(QStringLiteral("BitBtn1"), QCoreApplication::translate("TfmCloseSale", "Hạn chót hủy bỏ"));
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmCloseSale", "Đóng"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmCloseSale::SpeedButton1Click);
    connect(sbC, &QPushButton::clicked, this, &TfmCloseSale::sbCClick);
    connect(cbZ, &QPushButton::clicked, this, &TfmCloseSale::cbZClick);
    connect(SpeedButton7, &QPushButton::clicked, this, &TfmCloseSale::SpeedButton7Click);
    connect(sbPreview, &QPushButton::clicked, this, &TfmCloseSale::sbPreviewClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfmCloseSale::BitBtn1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TfmCloseSale::SpeedButton6Click);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SpeedButton1, sbC, cbZ, SpeedButton7, sbPreview, BitBtn1, SpeedButton6}) {
        b->setMinimumSize(120, TouchButtonHeight);
        buttons->addWidget(b);
    }

    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setWordWrap(true);
    lMsg->setMinimumHeight(28);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(8);
    layout->addLayout(head);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    layout->addWidget(lMsg);
    setFixedSize(1024, 768);

    // Runs last, because refresh and showFigures need every label created above.
    FormShow();
}

// Every figure label is right-aligned and styled through the figure property; its object name
// matches the member that holds it.
QLabel *TfmCloseSale::figure(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setProperty("figure", true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    return label;
}

void TfmCloseSale::FormShow()
{
    ComboBox1->clear();
    const StoreResult<QList<StaffChoice>> staff = BackOfficeStore(m_terminal.db->handle()).activeStaff();
    // A failed staff query gives an empty list; the logged-in user becomes the current entry when
    // it is found.
    for (const StaffChoice &s : staff.valueOr({})) {
        ComboBox1->addItem(s.UserID + QStringLiteral(" : ") + s.UserName, s.UserID);
        if (s.UserID == m_terminal.user.UserID)
            ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    }
    // The date is reset to the logic's initial choice and looked up before the first paint.
    m_logic.setPickedDate(m_logic.initialDate());
    m_logic.lookup();
    refresh();
    // Replaces refresh's message with the closed or start text, depending on whether the day is
    // already closed.
    lMsg->setText(m_logic.dayClosed() ? DayClose::closedText() : DayClose::startText());
}

void TfmCloseSale::refresh()
{
    const QString picked = m_logic.pickedDate();
    // A YYYYMMDD date shows as YYYY-MM-DD through the mask; no date shows dashes.
    DT1->setText(picked.isEmpty() ? QStringLiteral("----------") : InMask(picked, QStringLiteral("@@@@-@@-@@")));
    const bool closed = m_logic.dayClosed();
    const bool onDate = m_logic.onClosingDate();
    // Look-up, cashier change and close work only on the closing date of an open day; the close
    // cancel is visible only for a closed day and works only on its closing date.
    SpeedButton1->setEnabled(onDate && !closed);
    sbC->setEnabled(onDate && !closed);
    cbZ->setEnabled(onDate && !closed);
    BitBtn1->setVisible(closed);
    BitBtn1->setEnabled(onDate && closed);
    // The cashier's user stays selected after a cashier change.
    const int index = ComboBox1->findData(m_terminal.user.UserID);
    if (index >= 0)
        ComboBox1->setCurrentIndex(index);
    Edit1->setText(m_logic.countedText());
    showFigures();
    lMsg->setText(m_logic.message());
}

void TfmCloseSale::showFigures()
{
    const Settlement &f = m_logic.figures();
    const auto n = [](int count) { return QString::number(count); };
    lReady->setText(FormatAmount(f.ReadyAmt));
    lCashCnt->setText(n(f.CashCnt));
    lCash->setText(FormatAmount(f.Cash));
    lCreditCnt->setText(n(f.CreditCnt));
    lCredit->setText(FormatAmount(f.Credit));
    lGiftCnt->setText(n(f.GiftCnt));
    lGiftAmt->setText(FormatAmount(f.GiftAmt));
    lPointCnt->setText(n(f.PointCnt));
    lPointAMt->setText(FormatAmount(f.PointAmt));
    lDivCnt->setText(n(f.DivCnt));
    lDivAmt->setText(FormatAmount(f.DivAmt));
    lSaleCnt->setText(n(f.SaleCnt));
    lSaleAmt->setText(FormatAmount(f.SaleAmt));
    lSVCcnt->setText(n(f.SvcCnt));
    lSVCamt->setText(FormatAmount(f.SvcAmt));
    lLossCnt->setText(n(f.LossCnt));
    lLossAmt->setText(FormatAmount(f.LossAmt));
    lInCnt->setText(n(f.InCnt));
    lInAmt->setText(FormatAmount(f.InAmt));
    lOutCnt->setText(n(f.OutCnt));
    lBuyAmount->setText(FormatAmount(f.OutAmt));
    lGiftRcv->setText(FormatAmount(f.GiftRcv));
    lGiftDiv->setText(FormatAmount(f.GiftDiv));
    lCut->setText(FormatAmount(f.Cut));
    // The refund row appears only when vouchers were taken; the cut row appears only for an
    // AppRound below 2.
    const bool voucherTaken = f.GiftAmt > 0;
    lGiftRcv->setVisible(voucherTaken);
    m_giftRcvCaption->setVisible(voucherTaken);
    const bool cutShown = m_terminal.settings.AppRound < 2;
    lCut->setVisible(cutShown);
    m_cutCaption->setVisible(cutShown);
    // The three drawer figures come from the logic: the cash expected, the cash counted and their
    // difference.
    lTotal->setText(FormatAmount(m_logic.expectedCash()));
    lCounted->setText(FormatAmount(m_logic.counted()));
    lAmount->setText(FormatAmount(m_logic.overShort()));
}

bool TfmCloseSale::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse release on Edit1 is taken, and only with counting by note on; any other event
    // goes on to TouchDialog.
    if (watched == Edit1 && event->type() == QEvent::MouseButtonRelease && m_terminal.settings.CountCashByNote) {
        sbCountClick();
        return true;
    }
    return TouchDialog::eventFilter(watched, event);
}

void TfmCloseSale::DT1Click()
{
    SetCurpos();
    TfmCalendar calendar(this, m_terminal.settings.PG_PATH);
    calendar.setDate(m_logic.pickedDate());
    if (calendar.exec() != QDialog::Accepted)
        return;
    m_logic.setPickedDate(calendar.date());
    refresh();
}

void TfmCloseSale::keyClick(const QString &key)
{
    SetCurpos();
    m_logic.keyPress(key);
    Edit1->setText(m_logic.countedText());
    // The difference depends on the counted cash, so the figures are repainted after each key as
    // well as the text.
    showFigures();
}

void TfmCloseSale::sbCountClick()
{
    SetCurpos();
    // Opens with the earlier note count if there is one, else a fresh CashCount; a cancel keeps
    // the counted amount as it was.
    TfmCashCount dialog(m_logic.noteCount().value_or(CashCount()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The note count replaces the counted cash, and the figures are repainted because the
    // difference depends on it.
    m_logic.setNoteCount(dialog.count());
    Edit1->setText(m_logic.countedText());
    showFigures();
}

void TfmCloseSale::SpeedButton1Click()
{
    SetCurpos();
    // The same condition refresh uses to enable this button.
    if (!m_logic.onClosingDate())
        return;
    m_logic.lookup();
    refresh();
}

void TfmCloseSale::sbCClick()
{
    SetCurpos();
    // refresh then repaints everything and reselects the terminal's user in the staff box.
    m_logic.changeCashier();
    refresh();
}

void TfmCloseSale::cbZClick()
{
    SetCurpos();
    // The logic may ask for a login or print through the callbacks set in the constructor; refresh
    // then shows the new state and message.
    m_logic.closeDay();
    refresh();
}

void TfmCloseSale::SpeedButton7Click()
{
    SetCurpos();
    m_logic.print();
    // Only the message line is repainted after printing.
    lMsg->setText(m_logic.message());
}

void TfmCloseSale::sbPreviewClick()
{
    SetCurpos();
    // The preview gets the receipt printer when printers exist, null otherwise, and uses the job
    // name "close", as the print callback does.
    ReportPreviewDialog preview(m_logic.printout().document(),
                                m_terminal.printers ? &m_terminal.printers->receipt() : nullptr, this,
                                QStringLiteral("close"));
    preview.resize(700, 740);
    preview.exec();
}

void TfmCloseSale::BitBtn1Click()
{
    SetCurpos();
    // refresh then sets the buttons from the day's state after the cancel.
    m_logic.cancelClose();
    refresh();
}

void TfmCloseSale::SpeedButton6Click()
{
    SetCurpos();
    // Closing accepts whether or not the day was closed.
    accept();
}
