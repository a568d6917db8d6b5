/*
 * Tests TouchKeyboard, an on-screen keyboard dialog editing Edit1. typeKey inserts text and
 * toneKey adds a combining tone mark to the letter before it, replacing an earlier tone; text()
 * gives the result. Shift raises the next letter, and BACK removes one letter.
 */
#include "ui/TouchKeyboard.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <variant>

// Vietnamese letters are typed with their tone marks by touch alone; a second
// tone replaces the first.
TEST(TouchKeyboardTest, TypesVietnameseLettersWithToneMarks)
{
    // Combining marks, applied to the letter before the cursor.
    const QChar sac(0x0301), huyen(0x0300), hoi(0x0309), nga(0x0303), nang(0x0323);
    const struct
    {
        QString start;
        QList<std::variant<QString, QChar>> keys;
        QString result;
    } cases[] = {
        {"", {QStringLiteral("a"), sac}, QStringLiteral("á")},
        {"", {QStringLiteral("ơ"), hoi}, QStringLiteral("ở")},
        {"", {QStringLiteral("ê"), sac, huyen}, QStringLiteral("ề")},
        {"Vi", {QStringLiteral("ê"), nang, QStringLiteral("t")}, QStringLiteral("Việt")},
        {"ca ph", {QStringLiteral("ê"), nga}, QStringLiteral("ca phễ")},
        {"", {sac}, QString()},                        // nothing to put it on
        {"1", {sac}, QStringLiteral("1")},             // not on a digit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result.toStdString());
        TouchKeyboard keyboard(QStringLiteral("Tên"), c.start);
        // Moves the cursor to the end without selecting, so keys append to the start text.
        keyboard.Edit1->end(false);
        for (const auto &key : c.keys) {
            // A QString is a letter key, and a QChar is a tone key.
            if (std::holds_alternative<QString>(key))
                keyboard.typeKey(std::get<QString>(key));
            else
                keyboard.toneKey(std::get<QChar>(key));
        }
        EXPECT_EQ(keyboard.text(), c.result);
    }
}

TEST(TouchKeyboardTest, ShiftBackspaceAndTheExistingText)
{
    TouchKeyboard keyboard(QStringLiteral("Tên cửa hàng"), QStringLiteral("Quán"));
    // The selection is not replaced: the space is added after "Quán".
    keyboard.Edit1->selectAll(); // as a focus change may leave it
    keyboard.typeKey(QStringLiteral(" "));
    keyboard.btnShiftClick();
    keyboard.typeKey(QStringLiteral("ê"));
    keyboard.toneKey(QChar(0x0301));
    keyboard.typeKey(QStringLiteral("m"));
    // Shift raised only "ê", which took the tone; the following "m" stayed lower case.
    EXPECT_EQ(keyboard.text(), QStringLiteral("Quán Ếm"));
    keyboard.btnBackClick();
    EXPECT_EQ(keyboard.text(), QStringLiteral("Quán Ế"));
    keyboard.btnOK->click();
    EXPECT_EQ(keyboard.result(), QDialog::Accepted);
}
