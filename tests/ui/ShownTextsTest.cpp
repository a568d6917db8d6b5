/*
 * Tests shownTexts, which gathers the texts a widget tree shows, including those of hidden
 * widgets. It also tests containsHangul, which tells whether a string holds a Hangul character.
 */
#include "ui/ShownTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

// The language checks see every kind of text a screen shows, hidden parts
// included; a Korean text anywhere in the tree is found.
TEST(ShownTextsTest, FindsEveryKindOfTextInTheTree)
{
    // Covers a window title, label, button, placeholder, combo items, tree header, nested tree
    // item and tooltip; the children are owned by window.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Cửa sổ"));
    auto *label = new QLabel(QStringLiteral("Nhãn"), &window);
    new QPushButton(QStringLiteral("Nút"), &window);
    auto *edit = new QLineEdit(&window);
    edit->setPlaceholderText(QStringLiteral("Gợi ý"));
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("Một"), QStringLiteral("영수증프린터")});
    // Hidden, so the Hangul item proves hidden parts are searched.
    combo->hide();
    auto *tree = new QTreeWidget(&window);
    tree->setHeaderLabels({QStringLiteral("Cột")});
    auto *parent = new QTreeWidgetItem(tree, {QStringLiteral("Cha")});
    new QTreeWidgetItem(parent, {QStringLiteral("Con")});
    label->setToolTip(QStringLiteral("Mẹo"));

    const QStringList texts = shownTexts(&window);
    for (const char *wanted : {"Cửa sổ", "Nhãn", "Nút", "Gợi ý", "Một", "영수증프린터", "Cột", "Cha", "Con", "Mẹo"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(wanted))) << wanted;
}

// The syllable block's first and last characters and one character from each Jamo block count.
// Kana, a CJK ideograph, Vietnamese and the empty string do not.
TEST(ShownTextsTest, HangulIsTheSyllablesAndBothJamoBlocks)
{
    const struct
    {
        const char16_t *text;
        bool hangul;
    } cases[] = {{u"Tiền mặt", false}, {u"가", true}, {u"힣", true}, {u"\u1100", true}, {u"\u3131", true},
                 {u"カ", false}, {u"中", false}, {u"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(containsHangul(QString::fromUtf16(c.text)), c.hangul) << QString::fromUtf16(c.text).toStdString();
}
