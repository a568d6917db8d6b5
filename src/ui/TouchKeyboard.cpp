/*
 * Builds an on-screen keyboard around one line edit and changes that edit's text directly.
 * Character keys go through typeKey, which inserts at the cursor and clears a one-shot shift. Tone
 * keys go through toneKey, which rebuilds the letter before the cursor. Shift lives in m_shift,
 * mirrored on the checkable Shift key and on the captions of the letter keys gathered in
 * m_letterKeys. OK, Enter in the edit and Cancel end the dialog, and text() reads the result.
 */
#include "ui/TouchKeyboard.h"

#include <QCoreApplication>

#include "ui/Cursor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int KeyWidth = 68;

// The five Vietnamese tone marks as combining characters, with their names.
const struct
{
    char16_t mark;
    const char *name;
} tones[] = {
    {0x0301, "sắc"}, {0x0300, "huyền"}, {0x0309, "hỏi"}, {0x0303, "ngã"}, {0x0323, "nặng"},
};

// Checks only the five marks of the table; other combining marks, such as the circumflex or the
// breve, do not count as tones here.
bool isToneMark(QChar c)
{
    for (const auto &tone : tones) {
        if (c.unicode() == tone.mark)
            return true;
    }
    return false;
}

} // namespace

TouchKeyboard::TouchKeyboard(const QString &caption, const QString &text, QWidget *parent) : TouchDialog(parent)
{
    setObjectName(QStringLiteral("TouchKeyboard"));

    lCaption = new QLabel(caption, this);
    lCaption->setObjectName(QStringLiteral("lCaption"));
    lCaption->setWordWrap(true);
    QFont captionFont = lCaption->font();
    captionFont.setPointSize(16);
    captionFont.setBold(true);
    lCaption->setFont(captionFont);

    Edit1 = new QLineEdit(text, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumHeight(TouchButtonHeight);
    QFont big = Edit1->font();
    big.setPointSize(20);
    Edit1->setFont(big);
    connect(Edit1, &QLineEdit::returnPressed, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(lCaption);
    layout->addWidget(Edit1);

    // Each row has a stretch at both ends, so a later insertWidget at 0 or at count() - 1 lands
    // before the first key or after the last. Keys are named key_ plus the decimal code of their
    // character, e.g. key_97 for a.
    auto keyRow = [this, layout](const QString &keys, bool letters) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addStretch();
        for (const QChar c : keys) {
            QPushButton *key = touchButton(QStringLiteral("key_%1").arg(c.unicode()), QString(c));
            key->setMinimumSize(KeyWidth, TouchButtonHeight);
            key->setMaximumWidth(KeyWidth);
            // The caption is read at click time, so after refreshCaptions a letter key types the
            // case it shows.
            connect(key, &QPushButton::clicked, this, [this, key] { typeKey(key->text()); });
            if (letters)
                m_letterKeys << key;
            row->addWidget(key);
        }
        row->addStretch();
        layout->addLayout(row);
        return row;
    };
    keyRow(QStringLiteral("1234567890"), false);
    keyRow(QStringLiteral("qwertyuiop"), true);
    keyRow(QStringLiteral("asdfghjkl"), true);
    QHBoxLayout *bottomLetters = keyRow(QStringLiteral("zxcvbnm"), true);
    btnShift = touchButton(QStringLiteral("btnShift"), QStringLiteral("Shift"));
    btnShift->setCheckable(true);
    connect(btnShift, &QPushButton::clicked, this, &TouchKeyboard::btnShiftClick);
    // Index 0 is before the leading stretch, which puts Shift at the far left of the row.
    bottomLetters->insertWidget(0, btnShift);
    QPushButton *back = touchButton(QStringLiteral("btnBack"), QCoreApplication::translate("TouchKeyboard", "Xóa"));
    connect(back, &QPushButton::clicked, this, &TouchKeyboard::btnBackClick);
    // count() - 1 is the trailing stretch, so Xóa comes right after m.
    bottomLetters->insertWidget(bottomLetters->count() - 1, back);

    // Vietnamese letters and the tone marks.
    QHBoxLayout *vietnamese = keyRow(QStringLiteral("ăâđêôơư"), true);
    for (const auto &tone : tones) {
        const QChar mark(tone.mark);
        // Named tone_ plus four hex digits of the mark, e.g. tone_0301. The tone keys follow ư in
        // table order.
        QPushButton *key = touchButton(QStringLiteral("tone_%1").arg(tone.mark, 4, 16, QLatin1Char('0')),
                                       QString::fromUtf8(tone.name));
        key->setMinimumSize(80, TouchButtonHeight);
        connect(key, &QPushButton::clicked, this, [this, mark] { toneKey(mark); });
        vietnamese->insertWidget(vietnamese->count() - 1, key);
    }

    auto *last = new QHBoxLayout;
    last->setSpacing(6);
    for (const QString &sign : {QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"), QStringLiteral("/"),
                                QStringLiteral(":"), QStringLiteral("@"), QStringLiteral("("), QStringLiteral(")")}) {
        QPushButton *key = touchButton(QStringLiteral("key_%1").arg(sign.at(0).unicode()), sign);
        key->setMinimumSize(56, TouchButtonHeight);
        key->setMaximumWidth(64);
        connect(key, &QPushButton::clicked, this, [this, sign] { typeKey(sign); });
        last->addWidget(key);
    }
    QPushButton *space = touchButton(QStringLiteral("btnSpace"), QCoreApplication::translate("TouchKeyboard", "Khoảng trắng"));
    connect(space, &QPushButton::clicked, this, [this] { typeKey(QStringLiteral(" ")); });
    last->addWidget(space, 1);
    btnCancel = touchButton(QStringLiteral("btnCancel"), QCoreApplication::translate("TouchKeyboard", "Hủy"));
    btnOK = touchButton(QStringLiteral("btnOK"), QStringLiteral("Xong"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    last->addWidget(btnCancel);
    last->addWidget(btnOK);
    layout->addLayout(last);

    Edit1->installEventFilter(this);
}

QString TouchKeyboard::text() const
{
    return Edit1->text();
}

void TouchKeyboard::showEvent(QShowEvent *event)
{
    TouchDialog::showEvent(event);
    Edit1->setFocus();
}

// The box keeps its text when it takes the focus: keys add to the end of it
// rather than replacing a whole selected text.
bool TouchKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusIn) {
        // Deferred through the event loop so it runs after the edit's own focus-in handling, which
        // can select the whole text.
        QTimer::singleShot(0, Edit1, [edit = Edit1] {
            edit->deselect();
            edit->end(false);
        });
    }
    return TouchDialog::eventFilter(watched, event);
}

void TouchKeyboard::typeKey(const QString &key)
{
    SetCurpos();
    Edit1->deselect();
    // With shift on, every key typed here, digits and signs too, is upper-cased and ends the
    // shift. Xóa and the tone keys leave the shift on.
    Edit1->insert(m_shift ? key.toUpper() : key);
    if (m_shift) {
        m_shift = false;
        btnShift->setChecked(false);
        refreshCaptions();
    }
}

void TouchKeyboard::toneKey(QChar mark)
{
    SetCurpos();
    const QString text = Edit1->text();
    const int at = Edit1->cursorPosition();
    // With nothing before the cursor there is no letter to put a tone on.
    if (at == 0)
        return;
    // The letter before the cursor, taken apart, without a tone it had.
    QString letter = text.mid(at - 1, 1).normalized(QString::NormalizationForm_D);
    if (!letter.at(0).isLetter())
        return;
    QString bare;
    for (const QChar c : letter) {
        if (!isToneMark(c))
            bare += c;
    }
    // Example: ầ breaks into a, circumflex and grave. The grave is dropped and nặng is added,
    // which composes to ậ. A letter with no composed form, like đ with sắc, stays two units.
    const QString toned = (bare + mark).normalized(QString::NormalizationForm_C);
    Edit1->setText(text.left(at - 1) + toned + text.mid(at));
    // The cursor moves past the whole toned result, one or two units, so the next key types after
    // it.
    Edit1->setCursorPosition(at - 1 + int(toned.size()));
}

void TouchKeyboard::btnBackClick()
{
    SetCurpos();
    // Without this, a selection would be deleted whole rather than one character.
    Edit1->deselect();
    Edit1->backspace();
}

void TouchKeyboard::btnShiftClick()
{
    SetCurpos();
    m_shift = !m_shift;
    // The click has already toggled the checkable key; this keeps the key matching m_shift.
    btnShift->setChecked(m_shift);
    refreshCaptions();
}

void TouchKeyboard::refreshCaptions()
{
    for (QPushButton *key : m_letterKeys)
        key->setText(m_shift ? key->text().toUpper() : key->text().toLower());
}
