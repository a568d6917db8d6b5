/*
 * Builds the screen shared by the three code tables and passes touches between its widgets and the
 * CodeTables object in m_logic. Each action copies the three edits into the logic's code, name and
 * amount, calls one logic method, then writes the fields, the list and the message back from the
 * logic. The logic holds the state, and the widgets only mirror it. m_field records which edit the
 * keypad types into; the event filter sets it when an edit gains focus or is pressed, and it opens
 * the on-screen keyboard for text fields. The constructor ends with FormShow, which loads the
 * table and resets the fields.
 */
#include "masterdata/screens/CodeTableScreen.h"

#include "core/Terminal.h"
#include "ui/Cursor.h"
#include "ui/TouchKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// fieldCaptions.value(i) returns an empty string for a missing index, so a list with only two
// captions gives an empty third label.
CodeTableScreen::CodeTableScreen(Terminal &terminal, CodeTableKind kind, const QString &objectName,
                                 const QString &picture, const QString &caption, const QStringList &fieldCaptions,
                                 QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal, kind)
{
    setObjectName(objectName);
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/") + picture);

    auto *title = new QLabel(caption, this);
    QFont bold = title->font();
    bold.setPointSize(16);
    bold.setBold(true);
    title->setFont(bold);

    // The lines are laid out in fixed widths.
    ListBox3 = new QListWidget(this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(13);
    ListBox3->setFont(fixed);
    ListBox3->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 40px; }"));
    ListBox3->setMinimumWidth(480);
    // currentRowChanged also fires when the code changes the row; showList blocks signals so that
    // rebuilding the list does not choose a line.
    connect(ListBox3, &QListWidget::currentRowChanged, this, &CodeTableScreen::ListBox3Click);

    // Each edit gets this dialog as its event filter, so eventFilter can follow the keypad's
    // target field and open the on-screen keyboard.
    const auto makeEdit = [this](const char *name, int maxLength) {
        QLineEdit *edit = touchEdit(QLatin1String(name), maxLength);
        edit->installEventFilter(this);
        return edit;
    };
    Edit1 = makeEdit("Edit1", CodeTables::MaxCodeLength);
    Edit2 = makeEdit("Edit2", CodeTables::MaxNameLength);
    Edit3 = makeEdit("Edit3", CodeTables::MaxAmountLength);
    Edit3->setAlignment(Qt::AlignRight);

    auto *fields = new QGridLayout;
    fields->setVerticalSpacing(8);
    QLineEdit *edits[] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(fieldCaptions.value(i), this);
        QFont f = label->font();
        f.setPointSize(13);
        label->setFont(f);
        fields->addWidget(label, i, 0);
        fields->addWidget(edits[i], i, 1);
        // Labels 0 and 1 are always shown; the third label follows hasAmount, the same as Edit3
        // below.
        label->setVisible(i < 2 || m_logic.hasAmount());
    }
    Edit3->setVisible(m_logic.hasAmount());

    // Digits, CLEAR, and "00" for prices or BACK for the others.
    auto *keys = new QGridLayout;
    keys->setSpacing(6);
    const auto addKey = [&](const QString &name, const QString &text, int row, int column) {
        QPushButton *key = touchButton(name, text);
        key->setMinimumSize(KeypadKeyWidth, TouchButtonHeight);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The key's caption is the value passed to m_logic.key, so "00", "BACK" and "CLEAR" reach
        // the logic as these exact strings.
        connect(key, &QPushButton::clicked, this, [this, text] { keypadClick(text); });
        keys->addWidget(key, row, column);
    };
    // Digit d goes to row 2 - (d-1)/3 and column (d-1)%3. For example, 1 lands at (2,0) and 9 at
    // (0,2), giving rows 7 8 9 / 4 5 6 / 1 2 3, with row 3 left for 0, the kind's second key and
    // CLEAR.
    for (int digit = 1; digit <= 9; ++digit)
        addKey(QStringLiteral("btn%1").arg(digit), QString::number(digit), 2 - (digit - 1) / 3, (digit - 1) % 3);
    addKey(QStringLiteral("btn0"), QStringLiteral("0"), 3, 0);
    if (kind == CodeTableKind::OpenPrice)
        addKey(QStringLiteral("btn00"), QStringLiteral("00"), 3, 1);
    else
        addKey(QStringLiteral("btnBack"), QStringLiteral("BACK"), 3, 1);
    addKey(QStringLiteral("btnClear"), QStringLiteral("CLEAR"), 3, 2);

    SpeedButton17 = touchButton(QStringLiteral("SpeedButton17"), QCoreApplication::translate("CodeTableScreen", "Lưu"));
    SpeedButton18 = touchButton(QStringLiteral("SpeedButton18"), QCoreApplication::translate("CodeTableScreen", "Xóa"));
    SpeedButton19 = touchButton(QStringLiteral("SpeedButton19"), QCoreApplication::translate("CodeTableScreen", "Đóng"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("CodeTableScreen", "Mã kế tiếp"));
    // Only the gift-voucher kind shows the next-code button; it keeps its grid cell on the other
    // screens.
    SpeedButton1->setVisible(kind == CodeTableKind::GiftVoucher);
    connect(SpeedButton17, &QPushButton::clicked, this, &CodeTableScreen::SpeedButton17Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &CodeTableScreen::SpeedButton18Click);
    connect(SpeedButton19, &QPushButton::clicked, this, &CodeTableScreen::SpeedButton19Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &CodeTableScreen::SpeedButton1Click);
    auto *buttons = new QGridLayout;
    buttons->setSpacing(6);
    buttons->addWidget(SpeedButton17, 0, 0);
    buttons->addWidget(SpeedButton18, 0, 1);
    buttons->addWidget(SpeedButton1, 1, 0);
    buttons->addWidget(SpeedButton19, 1, 1);

    lMsg2 = new QLabel(this);
    lMsg2->setObjectName(QStringLiteral("lMsg2"));
    lMsg2->setWordWrap(true);
    lMsg2->setMinimumHeight(48);
    QFont msgFont = lMsg2->font();
    msgFont.setPointSize(13);
    lMsg2->setFont(msgFont);

    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addSpacing(8);
    right->addLayout(keys);
    right->addSpacing(8);
    right->addLayout(buttons);
    right->addWidget(lMsg2);
    right->addStretch();

    auto *body = new QHBoxLayout;
    body->addWidget(ListBox3, 1);
    body->addLayout(right);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body, 1);
    resize(1000, 740);

    // FormShow reads and fills the edits, so it can only run after all widgets exist.
    FormShow();
}

void CodeTableScreen::FormShow()
{
    // Fields are cleared before the table is reloaded. The list is then rebuilt with no line
    // chosen, and the message from the load is shown.
    m_logic.clearFields();
    m_logic.load();
    showList();
    showFields();
    lMsg2->setText(m_logic.message());
    // Entry restarts on the code field. The setFocus below also raises FocusIn, which sets the
    // same field in eventFilter.
    m_field = CodeTables::CodeField;
    Edit1->setFocus();
}

QLineEdit *CodeTableScreen::editOf(CodeTables::Field field) const
{
    switch (field) {
    case CodeTables::CodeField: return Edit1;
    case CodeTables::NameField: return Edit2;
    case CodeTables::AmountField: return Edit3;
    }
    // The return after the switch covers a value outside the three enumerators.
    return Edit1;
}

// Copies all three edits even when Edit3 is hidden. It must run before any logic call that uses
// typed text, because the logic never reads the widgets itself.
void CodeTableScreen::readFields()
{
    m_logic.code = Edit1->text();
    m_logic.name = Edit2->text();
    m_logic.amount = Edit3->text();
}

void CodeTableScreen::showFields()
{
    Edit1->setText(m_logic.code);
    Edit2->setText(m_logic.name);
    Edit3->setText(m_logic.amount);
}

void CodeTableScreen::showList()
{
    // Without the blocker, clear, addItem and setCurrentRow(-1) would emit currentRowChanged, and
    // ListBox3Click would overwrite the fields.
    const QSignalBlocker blocker(ListBox3);
    ListBox3->clear();
    for (const CodeTableRow &row : m_logic.rows())
        ListBox3->addItem(m_logic.line(row));
    // After each rebuild no line is chosen, so a following delete has nothing to act on until a
    // line is touched.
    ListBox3->setCurrentRow(-1);
}

void CodeTableScreen::keypadClick(const QString &key)
{
    // The typed values are read first so that text from the touch keyboard is not lost when the
    // logic rewrites the fields. Focus then goes back to the edit the key typed into.
    SetCurpos();
    readFields();
    m_logic.key(m_field, key);
    showFields();
    editOf(m_field)->setFocus();
}

void CodeTableScreen::ListBox3Click()
{
    // currentRow is -1 when the selection is cleared. The fields are rewritten only when the logic
    // reports a chosen line, so a cleared selection leaves the typed values in place.
    m_logic.choose(ListBox3->currentRow());
    if (m_logic.chosen() >= 0)
        showFields();
}

void CodeTableScreen::SpeedButton17Click()
{
    SetCurpos();
    readFields();
    // On success the list and fields are rebuilt and entry restarts at the code. On failure the
    // typed values stay in the edits for correction; the message is shown either way.
    const bool saved = m_logic.save();
    if (saved) {
        showList();
        showFields();
        m_field = CodeTables::CodeField;
        Edit1->setFocus();
    }
    lMsg2->setText(m_logic.message());
}

void CodeTableScreen::SpeedButton18Click()
{
    SetCurpos();
    // Delete does not read the edits. The list and fields are refreshed when the delete succeeded
    // or when no line was chosen; a failed delete of a chosen line leaves the screen as it is.
    const bool deleted = m_logic.deleteChosen();
    if (deleted || m_logic.chosen() < 0) {
        showList();
        showFields();
    }
    lMsg2->setText(m_logic.message());
}

void CodeTableScreen::SpeedButton19Click()
{
    SetCurpos();
    // Closing accepts the dialog without saving anything still typed in the edits.
    accept();
}

void CodeTableScreen::SpeedButton1Click()
{
    SetCurpos();
    // The edits are read first so the name and amount already typed survive when the logic fills
    // in the next voucher code.
    readFields();
    m_logic.nextGiftCode();
    showFields();
    lMsg2->setText(m_logic.message());
}

bool CodeTableScreen::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // A press sets the target before focus moves. Any watched edit other than Edit1 or Edit2 is
    // taken as the amount field.
    if (edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        m_field = edit == Edit1 ? CodeTables::CodeField : edit == Edit2 ? CodeTables::NameField : CodeTables::AmountField;
    // Names (and cancel codes, which may hold letters) come from the
    // on-screen keyboard; the keypad serves the digits.
    const bool keyboardField =
        edit == Edit2 || (edit == Edit1 && m_logic.kind() == CodeTableKind::CancelReason);
    // On release over a text field the modal keyboard opens, starting from the edit's text.
    // Returning true keeps the release from reaching the edit, and a cancelled keyboard leaves the
    // text unchanged.
    if (keyboardField && event->type() == QEvent::MouseButtonRelease) {
        m_field = edit == Edit1 ? CodeTables::CodeField : CodeTables::NameField;
        TouchKeyboard keyboard(edit == Edit1 ? QCoreApplication::translate("CodeTableScreen", "Mã")
                                             : QCoreApplication::translate("CodeTableScreen", "Tên"),
                               edit->text(), this);
        if (keyboard.exec() == QDialog::Accepted)
            edit->setText(keyboard.text().left(edit->maxLength()));
        // Focus goes back to the edit after the modal keyboard closes.
        edit->setFocus();
        return true;
    }
    // All other events go on to TouchDialog.
    return TouchDialog::eventFilter(watched, event);
}
