/*
 * Runs the staff screen: a list of staff beside entry fields and buttons, with every decision left
 * to the StaffMaintenance object m_logic. Each action follows one order: readFields copies the
 * widgets into m_logic.entry(), one logic call acts on that entry, then showList and showState
 * repaint the list, the fields, the mode and the message from the logic. Edit mode, as isEditing
 * reports it, locks the ID, shows Save and Clear and disables the list. The event filter opens the
 * number pad or the keyboard on a touch. edIDExit looks an ID up once when the field is left,
 * guarded by m_lookingUp and m_lookedUpId.
 */
#include "masterdata/screens/TfmUser.h"

#include "core/Terminal.h"
#include "ui/Cursor.h"
#include "ui/TfmNumbering.h"
#include "ui/TouchKeyboard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Entry colours of the ID field: free, and locked in edit mode.
const QString FreeIdStyle = QStringLiteral("QLineEdit { background: rgb(188, 210, 222); }");
// showState gives the ID field this grey while edit mode keeps it read-only, and the free style
// otherwise.
const QString LockedIdStyle = QStringLiteral("QLineEdit { background: rgb(192, 192, 192); }");

}

// Builds and wires every widget, then ends with FormShow, so the list and the fields are filled
// before the dialog is first shown.
TfmUser::TfmUser(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmUser"));
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PS50B.jpg"));

    auto *caption = new QLabel(QCoreApplication::translate("TfmUser", "Nhân viên"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setColumnCount(4);
    LV->setHeaderLabels({QCoreApplication::translate("TfmUser", "đăng nhập"), QCoreApplication::translate("TfmUser", "Tên"),
                         QCoreApplication::translate("TfmUser", "năng"), QCoreApplication::translate("TfmUser", "Lương giờ")});
    LV->setColumnWidth(0, 90);
    LV->setColumnWidth(1, 190);
    LV->setColumnWidth(2, 55);
    QFont listFont = LV->font();
    listFont.setPointSize(13);
    LV->setFont(listFont);
    LV->setStyleSheet(QStringLiteral("QTreeWidget::item { min-height: 40px; }"));
    // A double-click offers the row for editing; the list is disabled in edit mode, so this only
    // works from the free state.
    connect(LV, &QTreeWidget::itemDoubleClicked, this, &TfmUser::LVDblClick);

    // Each field takes its length limit from StaffMaintenance, and the event filter cuts pad and
    // keyboard text to that same maxLength.
    const auto makeEdit = [this](const char *name, int maxLength) { return touchEdit(QLatin1String(name), maxLength); };
    edID = makeEdit("edID", StaffMaintenance::MaxIdLength);
    edName = makeEdit("edName", StaffMaintenance::MaxNameLength);
    edPWD = makeEdit("edPWD", StaffMaintenance::MaxPasswordLength);
    edPWD->setEchoMode(QLineEdit::Password);
    // The staff number is only shown from entry.userNo; readFields never reads it back.
    edUserNO = makeEdit("edUserNO", 10);
    edUserNO->setEnabled(false);
    edID->setStyleSheet(FreeIdStyle);
    // Touching a field brings up its keypad or the keyboard.
    for (QLineEdit *edit : {edID, edName, edPWD})
        edit->installEventFilter(this);
    // Leaving the ID offers a known ID for editing; Enter moves on.
    connect(edID, &QLineEdit::editingFinished, this, &TfmUser::edIDExit);
    connect(edID, &QLineEdit::returnPressed, this, [this] { edName->setFocus(); });
    connect(edName, &QLineEdit::returnPressed, this, [this] { edPWD->setFocus(); });
    connect(edPWD, &QLineEdit::returnPressed, this, [this] { cbLevel->setFocus(); });

    cbLevel = new QComboBox(this);
    cbLevel->setObjectName(QStringLiteral("cbLevel"));
    // Items run from "1" to LevelCount, so item index 0 means level 1; readFields passes the
    // index, not the text.
    for (int level = 1; level <= StaffMaintenance::LevelCount; ++level)
        cbLevel->addItem(QString::number(level));
    // No level is chosen at the start, so readFields passes -1 until the user picks one.
    cbLevel->setCurrentIndex(-1);
    cbLevel->setMinimumHeight(48);
    cbLevel->setFont(edID->font());

    sbAdd = touchButton(QStringLiteral("sbAdd"), QCoreApplication::translate("TfmUser", "Đăng ký"));
    sbDel = touchButton(QStringLiteral("sbDel"), QCoreApplication::translate("TfmUser", "Xóa người dùng"));
    sbSave = touchButton(QStringLiteral("sbSave"), QCoreApplication::translate("TfmUser", "pha lê"));
    sbClear = touchButton(QStringLiteral("sbClear"), QCoreApplication::translate("TfmUser", "xóa"));
    sbClose = touchButton(QStringLiteral("sbClose"), QCoreApplication::translate("TfmUser", "Đóng"));
    connect(sbAdd, &QPushButton::clicked, this, &TfmUser::sbAddClick);
    connect(sbDel, &QPushButton::clicked, this, &TfmUser::sbDelClick);
    connect(sbSave, &QPushButton::clicked, this, &TfmUser::sbSaveClick);
    connect(sbClear, &QPushButton::clicked, this, &TfmUser::sbClearClick);
    connect(sbClose, &QPushButton::clicked, this, &TfmUser::sbCloseClick);

    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);
    lMsg->setWordWrap(true);

    auto *fields = new QGridLayout;
    fields->setVerticalSpacing(10);
    const auto label = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        QFont f = l->font();
        f.setPointSize(13);
        l->setFont(f);
        return l;
    };
    fields->addWidget(label(QCoreApplication::translate("TfmUser", "ID")), 0, 0);
    fields->addWidget(edID, 0, 1);
    fields->addWidget(label(QCoreApplication::translate("TfmUser", "Tên")), 1, 0);
    fields->addWidget(edName, 1, 1);
    fields->addWidget(label(QCoreApplication::translate("TfmUser", "Mật khẩu")), 2, 0);
    fields->addWidget(edPWD, 2, 1);
    fields->addWidget(label(QCoreApplication::translate("TfmUser", "Cấp quyền")), 3, 0);
    fields->addWidget(cbLevel, 3, 1);
    fields->addWidget(label(QCoreApplication::translate("TfmUser", "Số nhân viên")), 4, 0);
    fields->addWidget(edUserNO, 4, 1);

    auto *editButtons = new QHBoxLayout;
    editButtons->addWidget(sbSave);
    editButtons->addWidget(sbClear);
    editButtons->addStretch();

    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(editButtons);
    right->addStretch();

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(sbAdd);
    buttons->addWidget(sbDel);
    buttons->addStretch();
    buttons->addWidget(sbClose);

    auto *body = new QHBoxLayout;
    body->addWidget(LV, 5);
    body->addLayout(right, 4);
    body->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(body, 1);
    layout->addWidget(lMsg);
    resize(1000, 740);

    FormShow();
}

void TfmUser::FormShow()
{
    // Reloads the staff from the logic before repainting, so calling this slot again brings in
    // changes made elsewhere.
    m_logic.load();
    showList();
    showState();
    edID->setFocus();
}

void TfmUser::showList()
{
    // The list is rebuilt in the order of m_logic.staff(), so a row's top-level index is also its
    // index in that list, which sbDelClick and LVDblClick hand back to the logic.
    LV->clear();
    for (const StaffMember &m : m_logic.staff())
        new QTreeWidgetItem(LV, {m.UserID, m.UserName, m.LVL.toString().trimmed(), m.SIGUB});
}

void TfmUser::readFields()
{
    StaffEntry &entry = m_logic.entry();
    entry.id = edID->text();
    entry.name = edName->text();
    entry.password = edPWD->text();
    // -1 when no level is chosen, for example right after the constructor.
    entry.levelIndex = cbLevel->currentIndex();
}

// Shows the entry and the mode of the logic.
void TfmUser::showState()
{
    const StaffEntry &entry = m_logic.entry();
    const bool editing = m_logic.isEditing();
    // Blocks edID's signals while its text is replaced, so filling the field from the logic emits
    // nothing.
    const QSignalBlocker blocker(edID);
    edID->setText(entry.id);
    // The shown ID counts as already looked up, so leaving the field without changing it does not
    // run edIDExit's lookup on text the logic put there.
    m_lookedUpId = entry.id.trimmed();
    edName->setText(entry.name);
    edPWD->setText(entry.password);
    // The placeholder appears only in edit mode, when the password field is shown empty.
    edPWD->setPlaceholderText(editing ? QCoreApplication::translate("TfmUser", "(không đổi)") : QString());
    cbLevel->setCurrentIndex(entry.levelIndex);
    edUserNO->setText(entry.userNo);
    edID->setReadOnly(editing);
    edID->setStyleSheet(editing ? LockedIdStyle : FreeIdStyle);
    sbSave->setVisible(editing);
    sbClear->setVisible(editing);
    LV->setEnabled(!editing);
    lMsg->setText(m_logic.message());
}

bool TfmUser::eventFilter(QObject *watched, QEvent *event)
{
    // Only a finished touch counts, and it is consumed (true) once a pad or keyboard has been
    // shown, so the field never gets a plain click on top.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit == edName) {
            TouchKeyboard keyboard(QCoreApplication::translate("TfmUser", "Tên"), edit->text(), this);
            if (keyboard.exec() == QDialog::Accepted)
                edit->setText(keyboard.text().left(edit->maxLength()));
            edit->setFocus();
            return true;
        }
        // In edit mode the locked ID opens no pad and falls through to TouchDialog. An ID from the
        // pad is looked up at once, because the focus never leaves the field and editingFinished
        // would not fire.
        if ((edit == edID && !m_logic.isEditing()) || edit == edPWD) {
            TfmNumbering pad(this, m_terminal.settings.PG_PATH);
            // An empty pad result is ignored and the field keeps its text.
            if (pad.exec() == QDialog::Accepted && !pad.sNumber.isEmpty()) {
                edit->setText(pad.sNumber.left(edit->maxLength()));
                if (edit == edID)
                    edIDExit();
            }
            edit->setFocus();
            return true;
        }
    }
    return TouchDialog::eventFilter(watched, event);
}

void TfmUser::edIDExit()
{
    // The question box takes the focus away from the field: no second look.
    if (m_lookingUp || m_logic.isEditing() || edID->text().trimmed() == m_lookedUpId)
        return;
    // Set before any logic call and cleared only at the end, so a re-entrant editingFinished
    // during the lookup returns at once.
    m_lookingUp = true;
    readFields();
    // Records the typed ID before the lookup. For example, after "7" is typed and the field is
    // left, "7" differs from "" and is looked up; leaving the field again with "7" returns at
    // once.
    m_lookedUpId = m_logic.entry().id.trimmed();
    // True when the logic takes the ID up for editing; the focus then goes to the password,
    // because the ID is now locked.
    const bool takenUp = m_logic.lookUpId();
    showState();
    if (takenUp)
        edPWD->setFocus();
    else if (edID->text().isEmpty())
        edID->setFocus();
    m_lookingUp = false;
}

void TfmUser::sbAddClick()
{
    // The list is repainted whether or not registerUser succeeds; the focus returns to the ID only
    // when the attempt failed and the ID field was left empty.
    SetCurpos();
    readFields();
    const bool added = m_logic.registerUser();
    showList();
    showState();
    if (!added && edID->text().isEmpty())
        edID->setFocus();
}

void TfmUser::sbDelClick()
{
    SetCurpos();
    const QTreeWidgetItem *item = LV->currentItem();
    // The row index matches m_logic.staff() because showList built the list in that order; with no
    // current row the logic receives -1.
    m_logic.deleteRow(item ? LV->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1);
    showList();
    showState();
}

void TfmUser::sbSaveClick()
{
    SetCurpos();
    readFields();
    // The Save button is visible only in edit mode, so this runs on an entry opened by LVDblClick
    // or edIDExit.
    m_logic.save();
    showList();
    showState();
}

void TfmUser::sbClearClick()
{
    SetCurpos();
    // The list is left as it is; only the fields and the mode are repainted.
    m_logic.clear();
    showState();
    edID->setFocus();
}

void TfmUser::sbCloseClick()
{
    SetCurpos();
    accept();
}

void TfmUser::LVDblClick()
{
    const QTreeWidgetItem *item = LV->currentItem();
    // On success the dialog switches to edit mode with the focus on the password; otherwise
    // showState still runs, so the logic's message appears.
    if (m_logic.editRow(item ? LV->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1)) {
        showState();
        edPWD->setFocus();
    } else {
        showState();
    }
}
