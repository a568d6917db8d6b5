/*
 * Builds and runs the touch dialog where staff record the opening cash float. The widgets only
 * display and collect input, and every decision is left to the `OpeningFloat` object `m_logic`.
 * Keypad presses, save and cancel each hand their input to `m_logic`, then redraw from it:
 * `showState` refreshes the amount and message after every action, and `showEntries` rebuilds the
 * list only when an action reports success. The first `showEvent` places the window and fills it
 * through `FormShow`. Pressing on the caption frame drags the window through `eventFilter`.
 */
#include "backoffice/screens/TfrmSaleReady.h"

#include "core/ShownText.h"

#include <QCoreApplication>

#include "backoffice/screens/TfmLogin.h"
#include "core/Clock.h"
#include "core/Rounding.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "ui/Cursor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmSaleReady::TfrmSaleReady(Terminal &terminal, SystemActions &system, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_system(&system), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfrmSaleReady"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PG60B.jpg"));
    // The default confirmation for a cancel opens the login dialog and counts only an accepted
    // dialog as confirmed; `setLogin` can replace it.
    m_login = [this] {
        TfmLogin login(m_terminal, *m_system, 0, this);
        return login.exec() == QDialog::Accepted;
    };

    shFrame = new QFrame(this);
    shFrame->setObjectName(QStringLiteral("shFrame"));
    shFrame->setFrameShape(QFrame::StyledPanel);
    shFrame->setMinimumHeight(36);
    shFrame->setCursor(Qt::SizeAllCursor);
    // Mouse events on the frame are routed to this dialog's `eventFilter`, which turns them into
    // window drags.
    shFrame->installEventFilter(this);
    auto *caption = new QLabel(QCoreApplication::translate("TfrmSaleReady", "Chuẩn bị tiền mặt"), shFrame);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);
    // Without this the label would take the presses over most of the frame, and the filter on
    // `shFrame` would never see them.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *frameLayout = new QHBoxLayout(shFrame);
    frameLayout->addWidget(caption);

    DT1 = new QDateEdit(this);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The date is read-only and comes from the terminal clock in `FormShow`, while the time box
    // below stays editable and is what `save` receives.
    DT1->setReadOnly(true);
    DT1->setButtonSymbols(QAbstractSpinBox::NoButtons);
    DT2 = new QTimeEdit(this);
    DT2->setObjectName(QStringLiteral("DT2"));
    DT2->setDisplayFormat(QStringLiteral("HH:mm"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    edCash = new QLineEdit(this);
    edCash->setObjectName(QStringLiteral("edCash"));
    // Typing is blocked, so the amount reaches this box only as `m_logic.amountText()` after
    // keypad presses.
    edCash->setReadOnly(true);
    edCash->setAlignment(Qt::AlignRight);
    edCash->setMaxLength(OpeningFloat::MaxAmountLength);
    QFont amountFont = edCash->font();
    amountFont.setPointSize(20);
    edCash->setFont(amountFont);
    for (QWidget *w : {static_cast<QWidget *>(DT1), static_cast<QWidget *>(DT2),
                       static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(edCash)})
        w->setMinimumHeight(44);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setColumnCount(4);
    LV->setHeaderLabels({QCoreApplication::translate("TfrmSaleReady", "Ngày giờ"), QCoreApplication::translate("TfrmSaleReady", "Nhân viên"),
                         QCoreApplication::translate("TfrmSaleReady", "Số tiền"), QStringLiteral("iSeq")});
    // The hidden fourth column holds each entry's `iSeq`, which `SpeedButton1Click` reads back to
    // tell `m_logic` which entry to cancel.
    LV->setColumnHidden(3, true);
    // Only the staff column stretches, so the hidden last column never takes the spare width.
    LV->header()->setStretchLastSection(false);
    LV->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    LV->setColumnWidth(0, 150);
    LV->setColumnWidth(2, 120);

    lMsg = new QLabel(shownText("OpeningFloat", OpeningFloat::PromptText), this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    // Each key of the touch keypad is passed as text to `keyClick`, the keypad's only path into
    // the logic.
    QGridLayout *keys = touchKeypad([this](const QString &key) { keyClick(key); });

    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("TfrmSaleReady", "Lưu"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfrmSaleReady", "Hủy mục"));
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("TfrmSaleReady", "Đóng"));
    connect(SpeedButton1, &QPushButton::clicked, this, &TfrmSaleReady::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfrmSaleReady::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfrmSaleReady::SpeedButton3Click);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QCoreApplication::translate("TfrmSaleReady", "Ngày"), this), 0, 0);
    fields->addWidget(DT1, 0, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfrmSaleReady", "Giờ"), this), 1, 0);
    fields->addWidget(DT2, 1, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfrmSaleReady", "Nhân viên"), this), 2, 0);
    fields->addWidget(ComboBox1, 2, 1);
    fields->addWidget(new QLabel(QCoreApplication::translate("TfrmSaleReady", "Số tiền"), this), 3, 0);
    fields->addWidget(edCash, 3, 1);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(LV, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(keys);
    right->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(SpeedButton3);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(shFrame);
    layout->addLayout(middle, 1);
    layout->addWidget(lMsg);
    layout->addLayout(buttons);
    resize(740, 600);
}

// Centres the window in the screen width left over after 255 pixels, with each half rounded
// upward. For a 1920x1080 screen and a 740x600 window, x = ceil(1665/2) − 370 = 833 − 370 = 463
// and y = 540 − 300 = 240.
QPoint TfrmSaleReady::placeFor(const QSize &screen, const QSize &window)
{
    const auto half = [](int value) { return int(ceilDiv(value, 2)); };
    return QPoint(half(screen.width() - 255) - half(window.width()),
                  half(screen.height()) - half(window.height()));
}

void TfrmSaleReady::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    // Later shows, for example after the dialog was hidden and shown again, keep the window's
    // position and the entered values instead of reloading them.
    if (m_shown)
        return;
    m_shown = true;
    // With no primary screen the window stays wherever it was created.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(placeFor(screen->geometry().size(), size()));
    FormShow();
}

void TfrmSaleReady::FormShow()
{
    // The date and time come from the terminal's clock rather than straight from the system, so
    // whatever clock the terminal holds decides the defaults.
    const QDateTime now = m_terminal.clock->now();
    DT1->setDate(now.date());
    DT2->setTime(now.time());
    // The logic must reload first, because the staff choices, the current staff index and the
    // entries read below all come from it.
    m_logic.FormShow();
    ComboBox1->clear();
    for (const StaffChoice &staff : m_logic.staff())
        ComboBox1->addItem(staff.UserID + QStringLiteral(" : ") + staff.UserName);
    // The combo box is filled in the same order as `m_logic.staff()`, so the logic's index selects
    // the matching line.
    ComboBox1->setCurrentIndex(m_logic.currentStaffIndex());
    showEntries();
    showState();
}

void TfrmSaleReady::showEntries()
{
    // The list is rebuilt from scratch, so an entry the logic dropped disappears and the selection
    // is lost.
    LV->clear();
    for (const FloatEntry &entry : m_logic.entries()) {
        auto *item = new QTreeWidgetItem(LV);
        item->setText(0, InMask(entry.InputDT, QStringLiteral("@@@@-@@-@@")) + QLatin1Char(' ')
                             + InMask(entry.InputTM, QStringLiteral("@@:@@")));
        item->setText(1, entry.SMAN + QStringLiteral(": ") + entry.staffName);
        item->setText(2, FormatAmount(entry.Amount));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(3, QString::number(entry.iSeq));
    }
}

void TfrmSaleReady::showState()
{
    edCash->setText(m_logic.amountText());
    lMsg->setText(m_logic.message());
}

void TfrmSaleReady::keyClick(const QString &key)
{
    // `SetCurpos` runs first in every handler, before the logic acts.
    SetCurpos();
    m_logic.keyPress(key);
    showState();
}

void TfrmSaleReady::SpeedButton2Click()
{
    SetCurpos();
    // The date and time sent are the displayed ones, and the time may have been edited. The list
    // is redrawn only on success, but the message always is, so a refused save still shows the
    // logic's reason.
    if (m_logic.save(DT1->date(), DT2->time()))
        showEntries();
    showState();
}

void TfrmSaleReady::SpeedButton1Click()
{
    SetCurpos();
    const QTreeWidgetItem *item = LV->currentItem();
    // With nothing selected there is no `iSeq` to cancel, and neither the logic nor the message is
    // touched.
    if (!item)
        return;
    // The confirmation function goes to the logic, which decides whether and when to call it. A
    // text that does not parse as a number gives 0 from `toInt`.
    if (m_logic.cancelEntry(item->text(3).toInt(), m_login))
        showEntries();
    showState();
}

void TfrmSaleReady::SpeedButton3Click()
{
    SetCurpos();
    // Closing always reports Accepted, whatever was saved or cancelled.
    accept();
}

void TfrmSaleReady::keyPressEvent(QKeyEvent *event)
{
    // Enter in the time box or the staff box only moves on to the next box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Because the base handler is skipped, Enter never reaches the dialog's default-button
        // handling and so never closes the dialog.
        focusNextChild();
        return;
    }
    TouchDialog::keyPressEvent(event);
}

bool TfrmSaleReady::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == shFrame) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                // The drag keeps the press point's offset from the window's top-left corner. With
                // the window at (463,240) and a press at (500,300), the offset is (37,60); moving
                // the mouse to (600,350) then places the window at (563,290).
                m_dragFrom = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
                // Consuming the press keeps it from the frame itself. Presses with other buttons
                // fall through to the base filter.
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_dragFrom);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // The release ends the drag but is not consumed, so the base filter still sees it.
            m_dragging = false;
            break;
        default:
            break;
        }
    }
    return TouchDialog::eventFilter(watched, event);
}
