/*
 * A touch-screen settings dialog for the till: it builds one page per catalogue page, each a
 * scrolling two-column grid of controls made from SettingCatalogue entries, with extra buttons
 * that open other screens through the terminal's action table. Every edit goes through m_form: a
 * control reports its new value with m_form.change, which returns the keys affected, and changed()
 * reads those keys back into their controls with signals blocked, so the widgets follow the form's
 * values. Line edits take no typing; the event filter turns a touch into a number pad or a touch
 * keyboard. The constructor must create the extra buttons before buildPage, which moves them into
 * pages, and must load the form before refreshAll fills the controls.
 */
#include "settings/screens/TfmENV_SUB.h"

#include <QCoreApplication>

#include "core/ActionTable.h"
#include "core/Terminal.h"
#include "ui/Cursor.h"
#include "ui/TfmNumbering.h"
#include "ui/TouchCheckBox.h"
#include "ui/TouchKeyboard.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>

// Action names run by the extra buttons; refreshActionButtons enables a button only when the
// terminal's action table has its name.
const QString TfmENV_SUB::DualMonitorAction = QStringLiteral("TfmDualENV");
const QString TfmENV_SUB::OpenPriceCodesAction = QStringLiteral("TfmOpenDangaCode");
const QString TfmENV_SUB::CancelReasonsAction = QStringLiteral("TfmOrdCanCode");
const QString TfmENV_SUB::GiftCodesAction = QStringLiteral("TfmGiftCode");

namespace {

// The dialog's fixed size, and the usual width of a value control (text boxes with no check get
// 230 instead).
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int ControlWidth = 170;

// A Windows colour value (blue in the high byte) as a Qt colour and back.
QColor colourOf(int windowsColour)
{
    // Red sits in the low byte, so 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives QColor(0,
    // 0, 255).
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

int windowsColourOf(const QColor &colour)
{
    // The inverse of colourOf: QColor(255, 0, 0) gives 255; alpha is dropped.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// What the caption adds for a key whose change waits for a restart or that
// the till does not read.
QString captionOf(const SettingInfo &info)
{
    // A forced key gets its suffix and nothing else, even when it also needs a restart; a restart
    // key gets " *", which the legend at the bottom explains.
    if (info.forced)
        return info.caption + QCoreApplication::translate("TfmENV_SUB", " (luôn bật)");
    if (info.effect == SettingEffect::Restart)
        return info.caption + QStringLiteral(" *");
    return info.caption;
}

} // namespace

TfmENV_SUB::TfmENV_SUB(Terminal &terminal, SystemActions &system, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_form(terminal, system)
{
    setObjectName(QStringLiteral("TfmENV_SUB"));
    setFixedSize(ScreenWidth, ScreenHeight);
    // The storedOnly property greys the captions of keys the till only stores, and the
    // checked-button rule highlights the page button of the current page.
    setStyleSheet(QStringLiteral(
        "QCheckBox { min-height: 44px; font-size: 15px; spacing: 10px; }"
        "QCheckBox::indicator { width: 30px; height: 30px; border: 2px solid #2f6fad; border-radius: 4px;"
        " background: white; }"
        "QCheckBox::indicator:checked { background: #2f6fad; border-color: #1d4a75; }"
        "QCheckBox::indicator:disabled { border-color: #9aa8b6; }"
        "QCheckBox::indicator:checked:disabled { background: #9aa8b6; }"
        "QPushButton { min-height: 48px; }"
        "QPushButton[touchKey=\"true\"] { min-height: 60px; font-size: 17px; }"
        "TouchKeyboard QLineEdit, TfmNumbering QLineEdit { min-height: 56px; font-size: 26px; }"
        "QLabel { font-size: 15px; }"
        "QLabel[storedOnly=\"true\"], QCheckBox[storedOnly=\"true\"] { color: #6b7480; }"
        "QComboBox { min-height: 44px; font-size: 15px; }"
        "QComboBox QAbstractItemView { font-size: 18px; }"
        "QComboBox QAbstractItemView::item { min-height: 40px; }"
        "QLineEdit { min-height: 44px; font-size: 16px; }"
        "QRadioButton { min-height: 44px; font-size: 15px; }"
        "QRadioButton::indicator { width: 28px; height: 28px; }"
        "QScrollBar:vertical { width: 36px; }"
        "QPushButton#sbPage1, QPushButton#sbPage2, QPushButton#sbPage3, QPushButton#sbPage4,"
        " QPushButton#sbPage5, QPushButton#sbPage6, QPushButton#sbPage7, QPushButton#sbPage8,"
        " QPushButton#sbPage9 { text-align: left; }"
        "QPushButton:checked { background: #f2a33a; color: black; border-color: #c98420; }"));

    auto *title = new QLabel(QCoreApplication::translate("TfmENV_SUB", "Thiết lập máy bán hàng"), this);
    title->setObjectName(QStringLiteral("lTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);

    // Page buttons down the left side.
    auto *pages = new QVBoxLayout;
    pages->setSpacing(6);
    // One checkable button per catalogue page; each lambda captures its own n, and button n-1 in
    // pageButtons matches stack index n-1 in PG.
    for (int n = 1; n <= SettingCatalogue::PageCount; ++n) {
        QPushButton *button = touchButton(QStringLiteral("sbPage%1").arg(n),
                                          QStringLiteral("%1. %2").arg(n).arg(SettingCatalogue::pageCaption(n)));
        button->setCheckable(true);
        button->setMinimumSize(190, 60);
        connect(button, &QPushButton::clicked, this, [this, n] { showPage(n); });
        pages->addWidget(button);
        pageButtons << button;
    }
    pages->addStretch();

    // The extra buttons, built before the pages that hold them.
    SpeedButton16 = actionButton(QStringLiteral("SpeedButton16"), QCoreApplication::translate("TfmENV_SUB", "Mã giá mở"), OpenPriceCodesAction, false);
    SpeedButton17 = actionButton(QStringLiteral("SpeedButton17"), QCoreApplication::translate("TfmENV_SUB", "Lý do hủy món"), CancelReasonsAction, false);
    SpeedButton26 = actionButton(QStringLiteral("SpeedButton26"), QCoreApplication::translate("TfmENV_SUB", "Lý do hủy món"), CancelReasonsAction, false);
    SpeedButton23 = actionButton(QStringLiteral("SpeedButton23"), QCoreApplication::translate("TfmENV_SUB", "Loại phiếu quà tặng"), GiftCodesAction, true);
    SpeedButton27 = actionButton(QStringLiteral("SpeedButton27"), QCoreApplication::translate("TfmENV_SUB", "Loại phiếu quà tặng"), GiftCodesAction, true);
    Button1 = actionButton(QStringLiteral("Button1"), QCoreApplication::translate("TfmENV_SUB", "Dual Monitor"), DualMonitorAction, false);
    SpeedButton25 = touchButton(QStringLiteral("SpeedButton25"), QCoreApplication::translate("TfmENV_SUB", "CSDL trên máy này"));
    // The form's click returns the keys it altered, and changed() re-reads exactly those into
    // their controls.
    connect(SpeedButton25, &QPushButton::clicked, this, [this] {
        SetCurpos();
        changed(m_form.SpeedButton25Click());
    });
    BitBtn = touchButton(QStringLiteral("BitBtn"), QCoreApplication::translate("TfmENV_SUB", "Gửi mã cửa hàng, đặt lại địa chỉ web"));
    // BitBtn and BitBtn1 share one form method; the flag passed (true here, false for BitBtn1) is
    // the only difference.
    connect(BitBtn, &QPushButton::clicked, this, [this] {
        SetCurpos();
        changed(m_form.BitBtnClick(true));
    });
    BitBtn1 = touchButton(QStringLiteral("BitBtn1"), QCoreApplication::translate("TfmENV_SUB", "Gửi mã cửa hàng"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        SetCurpos();
        changed(m_form.BitBtnClick(false));
    });
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmENV_SUB", "Logo hóa đơn"));
    connect(SpeedButton6, &QPushButton::clicked, this, [this] {
        SetCurpos();
        m_form.SpeedButton6Click();
    });
    SpeedButton36 = touchButton(QStringLiteral("SpeedButton36"), QCoreApplication::translate("TfmENV_SUB", "Áp dụng ảnh bàn"));
    // This one is a member slot rather than a lambda because it must read which table-picture
    // radio button is checked.
    connect(SpeedButton36, &QPushButton::clicked, this, &TfmENV_SUB::SpeedButton36Click);

    // Pages are added in order 1 to PageCount, so page n sits at index n - 1, which showPage
    // relies on.
    PG = new QStackedWidget(this);
    PG->setObjectName(QStringLiteral("PG"));
    for (int n = 1; n <= SettingCatalogue::PageCount; ++n)
        PG->addWidget(buildPage(n));

    // lMsg is refreshed from the form after every change; lMasterPW is only visible while the form
    // reports a warning.
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setWordWrap(true);
    lMasterPW = new QLabel(this);
    lMasterPW->setObjectName(QStringLiteral("lMasterPW"));
    lMasterPW->setWordWrap(true);
    lMasterPW->setStyleSheet(QStringLiteral("color: #b00020; font-weight: 600;"));

    sbMasterPW = touchButton(QStringLiteral("sbMasterPW"), QCoreApplication::translate("TfmENV_SUB", "Mật khẩu quản trị"));
    SpeedButton9 = touchButton(QStringLiteral("SpeedButton9"), QCoreApplication::translate("TfmENV_SUB", "Về mặc định"));
    sbClose = touchButton(QStringLiteral("sbClose"), QCoreApplication::translate("TfmENV_SUB", "Đóng, không lưu"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmENV_SUB", "Lưu và đóng"));
    connect(sbMasterPW, &QPushButton::clicked, this, &TfmENV_SUB::sbMasterPWClick);
    connect(SpeedButton9, &QPushButton::clicked, this, &TfmENV_SUB::SpeedButton9Click);
    // Closing rejects without asking the form anything, so nothing changed on screen is saved.
    connect(sbClose, &QPushButton::clicked, this, [this] {
        SetCurpos();
        reject();
    });
    connect(SpeedButton1, &QPushButton::clicked, this, &TfmENV_SUB::SpeedButton1Click);

    auto *legend = new QLabel(QCoreApplication::translate("TfmENV_SUB", "* có hiệu lực sau khi khởi động lại.   Chữ xám: chỉ lưu lại, máy này chưa dùng."),
                              this);
    legend->setObjectName(QStringLiteral("lLegend"));

    legend->setWordWrap(true);
    auto *messages = new QHBoxLayout;
    messages->addWidget(lMasterPW, 1);
    messages->addWidget(lMsg, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(legend, 1);
    for (QPushButton *button : {sbMasterPW, SpeedButton9, sbClose, SpeedButton1})
        button->setMinimumWidth(170);
    bottom->addWidget(sbMasterPW);
    bottom->addWidget(SpeedButton9);
    bottom->addWidget(sbClose);
    bottom->addWidget(SpeedButton1);

    auto *middle = new QHBoxLayout;
    middle->addLayout(pages);
    middle->addWidget(PG, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addLayout(middle, 1);
    layout->addLayout(messages);
    layout->addLayout(bottom);

    // The form loads its values first so that refreshAll fills each control from them; showPage(1)
    // then checks the first page button.
    m_form.FormShow();
    refreshAll();
    showPage(1);
}

// Records the button with its action for refreshActionButtons; a click does nothing when the gift
// right is required and refused, or when the terminal has no action table.
QPushButton *TfmENV_SUB::actionButton(const QString &name, const QString &caption, const QString &action,
                                      bool giftRight)
{
    QPushButton *button = touchButton(name, caption);
    m_actionButtons.insert(button, action);
    connect(button, &QPushButton::clicked, this, [this, action, giftRight] {
        SetCurpos();
        if (giftRight && !m_form.giftVoucherCodesAllowed())
            return;
        if (m_terminal.actions)
            m_terminal.actions->run(action);
    });
    return button;
}

// A button whose screen is not in this till is shown, but cannot be touched.
void TfmENV_SUB::refreshActionButtons()
{
    // Done on each show rather than once in the constructor, so enablement follows the action
    // table as it stands when the dialog appears.
    for (auto it = m_actionButtons.cbegin(); it != m_actionButtons.cend(); ++it) {
        const bool available = m_terminal.actions && m_terminal.actions->has(it.value());
        it.key()->setEnabled(available);
        it.key()->setToolTip(available ? QString() : QCoreApplication::translate("TfmENV_SUB", "Màn hình này chưa có trên máy."));
    }
}

void TfmENV_SUB::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    refreshActionButtons();
}

// Nesting is sheet, scroll area, content: extra buttons first, then the page's special items, then
// the settings grid, with a stretch keeping them at the top.
QWidget *TfmENV_SUB::buildPage(int number)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(number));
    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(sheet);
    scroll->setObjectName(QStringLiteral("ScrollBox%1").arg(number));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(6);

    // The page's extra buttons come first.
    QList<QPushButton *> extras;
    // Each extra button appears in one case only, so each is reparented exactly once; pages
    // without a case get no button row.
    switch (number) {
    case 1: extras = {SpeedButton16}; break;
    case 4: extras = {Button1}; break;
    case 6: extras = {SpeedButton17, SpeedButton23}; break;
    case 7: extras = {SpeedButton25, BitBtn1, BitBtn, SpeedButton6}; break;
    case 9: extras = {SpeedButton26, SpeedButton27}; break;
    default: break;
    }
    if (!extras.isEmpty()) {
        // Two a row, so that every caption shows whole.
        auto *row = new QGridLayout;
        for (int i = 0; i < extras.size(); ++i) {
            extras[i]->setParent(content);
            row->addWidget(extras[i], i / 2, i % 2);
        }
        row->setColumnStretch(0, 1);
        row->setColumnStretch(1, 1);
        layout->addLayout(row);
    }
    // The central service text is read once, when the page is built, and is not refreshed later.
    if (number == 7) {
        // Where the products come from: set in Servers.ini, shown here.
        auto *central = new QLabel(QCoreApplication::translate("TfmENV_SUB", "Dịch vụ sản phẩm trung tâm (Servers.ini [CENTRAL] DSN): %1")
                                       .arg(m_form.centralService()),
                                   content);
        central->setObjectName(QStringLiteral("lCentralDSN"));
        central->setWordWrap(true);
        layout->addWidget(central);
    }
    // Radio buttons go four to a row in the order of tablePictureSets, so a button's index in
    // tablePictureButtons is the set index SpeedButton36Click sends; sharing one parent makes them
    // mutually exclusive, and the apply button spans rows 0 and 1 in column 4.
    if (number == 5) {
        auto *box = new QGroupBox(QCoreApplication::translate("TfmENV_SUB", "Ảnh bàn"), content);
        box->setObjectName(QStringLiteral("GroupBoxTable"));
        auto *grid = new QGridLayout(box);
        const QStringList sets = SettingsForm::tablePictureSets();
        for (int i = 0; i < sets.size(); ++i) {
            auto *radio = new QRadioButton(sets.at(i), box);
            radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
            grid->addWidget(radio, i / 4, i % 4);
            tablePictureButtons << radio;
        }
        SpeedButton36->setParent(box);
        grid->addWidget(SpeedButton36, 0, 4, 2, 1);
        layout->addWidget(box);
    }

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    // Settings fill cells in catalogue order, two per row: the sixth setting (cell 5) lands in row
    // 2, column 1.
    int cell = 0;
    for (const SettingInfo *info : SettingCatalogue::page(number)) {
        QWidget *item = buildControl(*info, content);
        grid->addWidget(item, cell / 2, cell % 2);
        ++cell;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();

    scroll->setWidget(content);
    sheetLayout->addWidget(scroll);
    return sheet;
}

// Names the value control after its key, which eventFilter and refresh both use to find it, and
// records it in m_controls; the returned widget may be a wrapping row rather than the control
// itself.
QWidget *TfmENV_SUB::buildControl(const SettingInfo &info, QWidget *parent)
{
    const QString key = info.key;
    const bool storedOnly = info.effect == SettingEffect::StoredOnly;
    // A check box stores "1" or "0"; it listens to clicked, which a programmatic setChecked does
    // not emit.
    if (info.type == SettingType::Bool) {
        auto *box = new TouchCheckBox(captionOf(info), parent);
        box->setObjectName(key);
        box->setProperty("storedOnly", storedOnly);
        connect(box, &QCheckBox::clicked, this, [this, key](bool on) {
            SetCurpos();
            changed(m_form.change(key, on ? QStringLiteral("1") : QStringLiteral("0")));
        });
        m_controls.insert(key, box);
        // Only MenuGaksu gets the extra "?" button; m_controls still holds the check box, not the
        // row that wraps it.
        if (key != QLatin1String("MenuGaksu"))
            return box;
        // The picture beside MenuGaksu toggles it and explains it.
        auto *row = new QWidget(parent);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        box->setParent(row);
        layout->addWidget(box, 1);
        auto *explain = new QPushButton(QStringLiteral("?"), row);
        explain->setObjectName(QStringLiteral("imgMenuGaksu"));
        explain->setFocusPolicy(Qt::NoFocus);
        explain->setFixedSize(48, 48);
        connect(explain, &QPushButton::clicked, this, [this] {
            SetCurpos();
            changed(m_form.MenuGaksuPictureClick());
        });
        layout->addWidget(explain);
        return row;
    }

    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(captionOf(info), row);
    label->setWordWrap(true);
    label->setProperty("storedOnly", storedOnly);
    layout->addWidget(label, 1);

    QWidget *control = nullptr;
    switch (info.type) {
    // Each item carries its stored value as data; activated fires only on a user choice, so
    // refresh setting the index does not send a change back.
    case SettingType::Choice: {
        auto *combo = new QComboBox(row);
        for (const SettingChoice &choice : SettingCatalogue::choices(info.list))
            combo->addItem(choice.caption, choice.value);
        connect(combo, &QComboBox::activated, this, [this, key, combo](int index) {
            SetCurpos();
            changed(m_form.change(key, combo->itemData(index).toString()));
        });
        control = combo;
        break;
    }
    // The dialog opens on the current colour; cancelling returns an invalid colour and nothing is
    // changed.
    case SettingType::Colour: {
        auto *button = new QPushButton(row);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, key] {
            SetCurpos();
            const QColor chosen = QColorDialog::getColor(colourOf(m_form.value(key).toInt()), this);
            if (chosen.isValid())
                changed(m_form.change(key, QString::number(windowsColourOf(chosen))));
        });
        control = button;
        break;
    }
    // Text and number settings alike; textEdited ignores setText from refresh, and the filter
    // below intercepts touches on the box.
    default: {
        auto *edit = new QLineEdit(row);
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString &text) {
            changed(m_form.change(key, text));
        });
        // A touch opens the number pad or the keyboard.
        edit->installEventFilter(this);
        control = edit;
        break;
    }
    }
    control->setObjectName(key);
    // A free text box with no check gets 230 pixels; every other control gets ControlWidth.
    control->setFixedWidth(info.type == SettingType::Text && info.check == SettingCheck::None ? 230 : ControlWidth);
    layout->addWidget(control);
    m_controls.insert(key, control);
    return row;
}

// A release on an enabled line edit whose name is a catalogue key opens touch entry and swallows
// the event; disabled edits and all other events go to the base filter.
bool TfmENV_SUB::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const SettingInfo *info = edit ? SettingCatalogue::find(edit->objectName()) : nullptr;
        if (info && edit->isEnabled()) {
            editByTouch(*info);
            return true;
        }
    }
    return TouchDialog::eventFilter(watched, event);
}

// Whole numbers on the number pad, everything else on the keyboard.
void TfmENV_SUB::editByTouch(const SettingInfo &info)
{
    SetCurpos();
    QString text;
    if (info.type == SettingType::Number || info.check == SettingCheck::TerminalNumber
        || info.check == SettingCheck::NumberOrEmpty) {
        TfmNumbering pad(this, m_terminal.settings.PG_PATH);
        if (auto *box = qobject_cast<QBoxLayout *>(pad.layout())) {
            auto *caption = new QLabel(info.caption, &pad);
            caption->setObjectName(QStringLiteral("lCaption"));
            caption->setWordWrap(true);
            box->insertWidget(0, caption);
        }
        if (pad.exec() != QDialog::Accepted)
            return;
        // ENTER on an empty pad keeps the number, unless the box may be empty.
        if (pad.sNumber.isEmpty() && info.check != SettingCheck::NumberOrEmpty)
            return;
        // An empty result only reaches here for NumberOrEmpty, where it clears the value.
        text = pad.sNumber;
    } else {
        TouchKeyboard keyboard(info.caption, m_form.value(info.key), this);
        if (keyboard.exec() != QDialog::Accepted)
            return;
        text = keyboard.text();
    }
    // The edited key is refreshed on its own too, besides whatever keys change() returned.
    changed(m_form.change(info.key, text));
    refresh(info.key);
}

// Signals stay blocked while the control is set, so filling it never sends a change back to the
// form; unknown keys or keys without a control are ignored.
void TfmENV_SUB::refresh(const QString &key)
{
    QWidget *control = m_controls.value(key);
    const SettingInfo *info = SettingCatalogue::find(key);
    if (!control || !info)
        return;
    const QSignalBlocker blocker(control);
    const QString value = m_form.value(key);
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // Anything other than "1" shows as unchecked.
        box->setChecked(value == QLatin1String("1"));
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A value not among the items gives index -1, leaving the combo blank.
        combo->setCurrentIndex(combo->findData(value));
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Skipping an identical text keeps the edit's cursor where it is.
        if (edit->text() != value)
            edit->setText(value);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        // The button shows the hex name, with black text on colours lighter than 128 and white
        // text otherwise.
        const QColor colour = colourOf(value.toInt());
        button->setText(colour.name().toUpper());
        button->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 2px solid #555;")
                                  .arg(colour.name(), colour.lightness() > 128 ? QStringLiteral("black")
                                                                               : QStringLiteral("white")));
    }
    // Enablement comes from the form on every refresh, so one change can lock or free other keys.
    control->setEnabled(m_form.isEditable(key));
}

// Refreshes every catalogue key, then the password warning, which is hidden when the form returns
// an empty text.
void TfmENV_SUB::refreshAll()
{
    for (const SettingInfo &info : SettingCatalogue::all())
        refresh(info.key);
    lMasterPW->setText(m_form.masterPasswordWarning());
    lMasterPW->setVisible(!lMasterPW->text().isEmpty());
    lMsg->setText(m_form.lMsg());
}

// Refreshes only the keys returned by the form, then the message line.
void TfmENV_SUB::changed(const QStringList &keys)
{
    for (const QString &key : keys)
        refresh(key);
    lMsg->setText(m_form.lMsg());
}

// Out-of-range numbers are ignored; exactly one page button stays checked.
void TfmENV_SUB::showPage(int number)
{
    if (number < 1 || number > SettingCatalogue::PageCount)
        return;
    SetCurpos();
    PG->setCurrentIndex(number - 1);
    for (int n = 0; n < pageButtons.size(); ++n)
        pageButtons[n]->setChecked(n == number - 1);
}

// When validation fails on a known key, the page holding that key is shown and its control
// scrolled into view; each page has one scroll area for findChild to find. The form's save still
// runs and decides whether the dialog closes.
void TfmENV_SUB::SpeedButton1Click()
{
    SetCurpos();
    QString badKey;
    if (!m_form.validate(&badKey).isEmpty() && SettingCatalogue::find(badKey)) {
        // Show the field before the message names it.
        showPage(SettingCatalogue::find(badKey)->page);
        if (QWidget *control = m_controls.value(badKey))
            PG->currentWidget()->findChild<QScrollArea *>()->ensureWidgetVisible(control);
    }
    if (m_form.SpeedButton1Click())
        accept();
}

// Controls are re-read only when the form reports that it reset the values.
void TfmENV_SUB::SpeedButton9Click()
{
    SetCurpos();
    if (m_form.SpeedButton9Click())
        refreshAll();
}

// chosen is the index of the checked radio button, or -1 when none is checked.
void TfmENV_SUB::SpeedButton36Click()
{
    SetCurpos();
    int chosen = -1;
    for (int i = 0; i < tablePictureButtons.size(); ++i) {
        if (tablePictureButtons[i]->isChecked())
            chosen = i;
    }
    m_form.SpeedButton36Click(chosen);
}

// The new password is typed twice on the number pad, hidden.
void TfmENV_SUB::sbMasterPWClick()
{
    // Cancelling either pad returns before the form sees anything; both entries go to the form,
    // and refreshAll updates the password warning afterwards.
    SetCurpos();
    QString typed[2];
    const QString prompts[2] = {QCoreApplication::translate("TfmENV_SUB", "Mật khẩu quản trị mới (4 đến 8 chữ số)"),
                                QCoreApplication::translate("TfmENV_SUB", "Nhập lại mật khẩu quản trị mới")};
    for (int i = 0; i < 2; ++i) {
        TfmNumbering pad(this, m_terminal.settings.PG_PATH);
        pad.Edit1->setEchoMode(QLineEdit::Password);
        if (auto *box = qobject_cast<QBoxLayout *>(pad.layout())) {
            auto *caption = new QLabel(prompts[i], &pad);
            caption->setObjectName(QStringLiteral("lCaption"));
            box->insertWidget(0, caption);
        }
        if (pad.exec() != QDialog::Accepted)
            return;
        typed[i] = pad.sNumber;
    }
    m_form.setMasterPassword(typed[0], typed[1]);
    refreshAll();
}
