/*
 * Tests TfmMessage, a message box whose Tag picks which of SpeedButton1 to 4 it offers and what
 * each answers. It also tests WidgetPrompter, which shows such a box modally and returns the
 * touched button's ModalResult. kindCases pairs each kind with its buttons and results; kinds 0
 * and 7 behave here like kind 2, with a single OK button. Kind 3 closes itself with OK after
 * autoCloseMs, which the tests shorten to shortDelayMs. Modal prompts are answered through
 * whenModal, which clicks inside the box's own event loop.
 */
#include "core/Settings.h"
#include "ui/TfmMessage.h"
#include "ui/WidgetPrompter.h"

#include "ModalAnswer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Yields null when the button is missing; callers dereference it directly.
QPushButton *button(TfmMessage &box, int n)
{
    return box.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(n));
}

// buttons and results pair by index: results[i] is what buttons[i] answers.
struct KindCase
{
    int kind;
    QList<int> buttons;          // the buttons that can be pressed
    QList<ModalResult> results;  // what each of them answers
};

// Kind 4 offers three buttons: 1 gives OK, 2 gives Cancel, 4 gives NO.
const KindCase kindCases[] = {
    {1, {1, 2}, {ModalResult::mrOK, ModalResult::mrCancel}},
    {2, {3}, {ModalResult::mrOK}},
    {3, {3}, {ModalResult::mrOK}},
    {4, {1, 2, 4}, {ModalResult::mrOK, ModalResult::mrCancel, ModalResult::mrNO}},
    {7, {3}, {ModalResult::mrOK}},
    {0, {3}, {ModalResult::mrOK}},
};

} // namespace

// Each button gets a fresh box, because one click closes it. Offered buttons must be visible,
// enabled, at least 140 by 64 and captioned; the rest are hidden and disabled.
TEST(TfmMessage, EachKindOffersItsButtonsAndEachButtonGivesItsResult)
{
    for (const KindCase &c : kindCases) {
        for (int i = 0; i < c.buttons.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("kind %1 button %2").arg(c.kind).arg(c.buttons[i]).toStdString());
            TfmMessage box;
            box.setText(QStringLiteral("x"));
            box.setTag(c.kind);
            // Without open() no button would be visible, and the visibility checks would mean
            // nothing.
            box.open();
            for (int n = 1; n <= 4; ++n) {
                const bool offered = c.buttons.contains(n);
                EXPECT_EQ(button(box, n)->isVisible(), offered) << "SpeedButton" << n;
                EXPECT_EQ(button(box, n)->isEnabled(), offered) << "SpeedButton" << n;
                if (offered) {
                    EXPECT_GE(button(box, n)->width(), 140);
                    EXPECT_GE(button(box, n)->height(), 64);
                    EXPECT_FALSE(button(box, n)->text().isEmpty());
                }
            }
            QTest::mouseClick(button(box, c.buttons[i]), Qt::LeftButton);
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(box.modalResult(), c.results[i]);
        }
    }
}

// setTag re-captions the buttons on a box that is not open, and the tag is also readable as the
// "Tag" property.
TEST(TfmMessage, CaptionsAreVietnameseAndFollowTheKind)
{
    TfmMessage box;
    box.setTag(1);
    EXPECT_EQ(button(box, 1)->text(), QStringLiteral("Đồng ý"));
    EXPECT_EQ(button(box, 2)->text(), QStringLiteral("Hủy bỏ"));
    box.setTag(4);
    EXPECT_EQ(button(box, 1)->text(), QStringLiteral("Có"));
    EXPECT_EQ(button(box, 4)->text(), QStringLiteral("Không"));
    EXPECT_EQ(box.tag(), 4);
    EXPECT_EQ(box.property("Tag").toInt(), 4);
}

// A \r\n pair makes one break, not two; a lone \r or \n makes one each, so four parts give three
// breaks.
TEST(TfmMessage, CarriageReturnsAndLineFeedsBreakTheLine)
{
    TfmMessage box;
    box.setText(QStringLiteral("Không thể kết nối..\rHãy chạy\r\nkiểm tra\nlại"));
    EXPECT_EQ(box.lMsg->text(), QStringLiteral("Không thể kết nối..\nHãy chạy\nkiểm tra\nlại"));
}

// The delay the tests give kind 3 instead of its half second.
constexpr int shortDelayMs = 10;

// The default delay is 500 ms. The 5000 ms wait only bounds a failing run.
TEST(TfmMessage, KindThreeClosesItselfWithOkAfterItsDelay)
{
    TfmMessage box;
    EXPECT_EQ(box.autoCloseMs(), 500);
    box.setTag(3);
    box.setAutoCloseMs(shortDelayMs);
    QSignalSpy closed(&box, &QDialog::finished);
    box.open();
    EXPECT_TRUE(box.isVisible());
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.modalResult(), ModalResult::mrOK);
}

// Every box gets the short delay; a kind 3 box opened after them has closed
// itself (timers run out in order), and the others are still up.
TEST(TfmMessage, OtherKindsWaitForATouch)
{
    // Kind 3 is left out because it would close itself.
    const int kinds[] = {1, 2, 4, 7};
    std::vector<std::unique_ptr<TfmMessage>> boxes;
    for (int kind : kinds) {
        boxes.push_back(std::make_unique<TfmMessage>());
        boxes.back()->setTag(kind);
        boxes.back()->setAutoCloseMs(shortDelayMs);
        boxes.back()->open();
    }
    TfmMessage selfClosing;
    selfClosing.setTag(3);
    selfClosing.setAutoCloseMs(shortDelayMs);
    // The spy is made before open() so a finished signal sent early is not missed.
    QSignalSpy closed(&selfClosing, &QDialog::finished);
    selfClosing.open();
    ASSERT_TRUE(closed.wait(5000));
    for (const auto &box : boxes)
        EXPECT_TRUE(box->isVisible()) << "kind " << box->tag();
}

// Even kind 4, which has a NO button, answers Cancel to Escape.
TEST(TfmMessage, EscapeAnswersCancelWhereTheKindHasCancelAndOkOtherwise)
{
    const struct {
        int kind;
        ModalResult result;
    } cases[] = {{1, ModalResult::mrCancel}, {4, ModalResult::mrCancel}, {2, ModalResult::mrOK}, {3, ModalResult::mrOK}};
    for (const auto &c : cases) {
        TfmMessage box;
        box.setTag(c.kind);
        box.open();
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible()) << "kind " << c.kind;
        EXPECT_EQ(box.modalResult(), c.result) << "kind " << c.kind;
    }
}

// Return presses no default button, so the box stays up until a button is touched.
TEST(TfmMessage, EnterDoesNotAnswerForTheCashier)
{
    TfmMessage box;
    box.setTag(1);
    box.open();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
}

// Each case records the box's text and tag inside the modal loop, then clicks; ask returns that
// button's result.
TEST(WidgetPrompter, ReturnsTheButtonTouchedInTheBox)
{
    const struct {
        int kind;
        int button;
        ModalResult result;
    } cases[] = {
        {1, 1, ModalResult::mrOK},   {1, 2, ModalResult::mrCancel}, {2, 3, ModalResult::mrOK},
        {4, 4, ModalResult::mrNO},   {4, 2, ModalResult::mrCancel},
    };
    Settings settings;
    WidgetPrompter prompter(&settings);
    for (const auto &c : cases) {
        QString shownText;
        int shownTag = 0;
        // Registered before ask, because ask blocks in the box's event loop until a button closes
        // it.
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<TfmMessage *>(w);
            ASSERT_NE(box, nullptr);
            shownText = box->lMsg->text();
            shownTag = box->tag();
            QTest::mouseClick(button(*box, c.button), Qt::LeftButton);
        });
        EXPECT_EQ(prompter.ask(QStringLiteral("Bạn có chắc chắn?"), c.kind), c.result);
        EXPECT_EQ(shownText, QStringLiteral("Bạn có chắc chắn?"));
        EXPECT_EQ(shownTag, c.kind);
    }
}

// boxPosition gives a place only for the main window the prompter was given; any other widget or
// null gives nullopt. The box stands 320 right and 150 down from that window; with Ver_X set, it
// stands 420 right.
TEST(WidgetPrompter, BoxStandsAtItsPlaceOverTheMainScreenOnly)
{
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 1024, 768);
    mainWindow.show();
    mainWindow.activateWindow();
    // Positions are read only once the main window is up and active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    QWidget other;

    Settings settings;
    WidgetPrompter prompter(&settings, &mainWindow);
    EXPECT_EQ(prompter.boxPosition(&mainWindow), mainWindow.pos() + QPoint(320, 150));
    EXPECT_EQ(prompter.boxPosition(&other), std::nullopt);
    EXPECT_EQ(prompter.boxPosition(nullptr), std::nullopt);

    settings.Ver_X = true;
    QPoint shownAt;
    whenModal([&](QWidget *w) {
        shownAt = w->pos();
        QTest::mouseClick(button(*qobject_cast<TfmMessage *>(w), 3), Qt::LeftButton);
    });
    EXPECT_EQ(prompter.ask(QStringLiteral("x"), 2), ModalResult::mrOK);
    EXPECT_EQ(shownAt, mainWindow.pos() + QPoint(420, 150));
}
