/*
 * Widget tests of the login dialog TfmLogin and the flows built on it. Keypad buttons type into
 * the focused box, and a refused login keeps what was typed. Cancelling at startup and at log-out
 * behave differently, and a supervisor confirmation leaves the logged-in user as it was. The
 * opening-float dialog can be filled in from the login. Modal dialogs are reached through
 * whenModal, and answerLogin polls the login with a timer until it accepts input, then clicks its
 * buttons by object name.
 */
#include "BackOfficeFixture.h"

#include "backoffice/screens/StartupLogin.h"
#include "backoffice/screens/SupervisorLogin.h"
#include "backoffice/screens/TfmLogin.h"
#include "backoffice/screens/TfrmSaleReady.h"
#include "core/DayLog.h"
#include "core/Privileges.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "../ui/ModalAnswer.h"

namespace {

class LoginDialogTest : public BackOfficeTest
{
protected:
    // Finds a QPushButton child by object name. A missing button fails the test, and the ASSERT
    // returns only from this helper.
    void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        button->click();
    }

    // Answers the next modal login once it is ready for input: types the
    // digits of `id` and `password` on its keypad with ENTER after each, or
    // touches sbClose when id is null.
    void answerLogin(const char *id, const char *password = "")
    {
        // The lambda runs once the modal is open and must be a TfmLogin.
        whenModal([this, id, password](QWidget *modal) {
            QPointer<TfmLogin> login = qobject_cast<TfmLogin *>(modal);
            ASSERT_TRUE(login);
            // The timer has no parent and deletes itself through deleteLater once it stops. It
            // polls every 5 ms.
            auto *ready = new QTimer;
            ready->setInterval(5);
            QObject::connect(ready, &QTimer::timeout, ready, [this, login, ready, id, password] {
                // While the dialog exists and sbClose is still disabled, the dialog is not ready,
                // so this tick does nothing.
                if (login && !login->sbClose->isEnabled())
                    return;
                ready->stop();
                ready->deleteLater();
                // The QPointer turns null if the dialog was destroyed before becoming ready, and
                // then nothing is clicked.
                if (!login)
                    return;
                if (!id) {
                    click(login, "sbClose");
                    return;
                }
                // Each character maps to a button name, so "2000" clicks btn2, btn0, btn0, btn0,
                // then btnEnter. An empty password clicks only btnEnter.
                for (const char *text : {id, password}) {
                    for (const char *c = text; *c; ++c)
                        click(login, QStringLiteral("btn%1").arg(QLatin1Char(*c)).toLatin1().constData());
                    click(login, "btnEnter");
                }
            });
            ready->start();
        });
    }
};

}

TEST_F(LoginDialogTest, KeypadTypesIntoTheFocusedBoxAndEnterLogsIn)
{
    QTemporaryDir home;
    // The DayLog writes into a temporary folder, so the version line written by the dialog's
    // constructor can be read back.
    DayLog log(home.path(), clock);
    terminal.log = &log;
    TfmLogin dialog(terminal, system, 0);
    // Label6 shows four dot-separated numbers, and the same text follows "Ver." in the log.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(dialog.Label6->text()).hasMatch());
    QFile file(log.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Ver.") + dialog.Label6->text()));

    // Login stays disabled until FormShow() has run.
    EXPECT_FALSE(dialog.sbLogin->isEnabled());
    dialog.show();
    dialog.FormShow();
    EXPECT_TRUE(dialog.sbLogin->isEnabled());
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("2026-03-02"));
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("Sale Move Complete"));
    EXPECT_EQ(dialog.edPWD->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.edID->maxLength(), 8);

    // The keys type 1, 0, 0, 9; Back removes the 9 and 0 completes "1000". Enter moves on to the
    // password, where 4321 and Enter try a wrong password.
    for (const char *name : {"btn1", "btn0", "btn0", "btn9", "btnBack", "btn0", "btnEnter",
                             "btn4", "btn3", "btn2", "btn1", "btnEnter"})
        click(&dialog, name);
    // Refused: the message, the boxes keep their text, the focus goes back to the ID.
    EXPECT_EQ(prompter.texts, QStringList {LoginLogic::WrongPasswordText});
    EXPECT_EQ(dialog.edID->text(), QStringLiteral("1000"));
    EXPECT_EQ(dialog.edPWD->text(), QStringLiteral("4321"));
    EXPECT_EQ(dialog.focusWidget(), dialog.edID);
    EXPECT_TRUE(dialog.isVisible());

    // With the right password and the focus in the password box, Enter logs in and accepts the
    // dialog.
    dialog.edPWD->setText(QStringLiteral("1234"));
    dialog.edPWD->setFocus();
    click(&dialog, "btnEnter");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("1000"));
}

TEST_F(LoginDialogTest, StartupCancelEndsAndLogoutCancelKeepsThePreviousUser)
{
    // Cancelling the startup login ends it with no user.
    answerLogin(nullptr);
    EXPECT_FALSE(runStartupLogin(terminal, system));
    EXPECT_TRUE(terminal.user.isEmpty());

    answerLogin("2000", "1111");
    EXPECT_TRUE(runStartupLogin(terminal, system));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));

    // Cancelling a log-out login returns false but leaves user 2000 and privilege 2 in place.
    answerLogin(nullptr);
    EXPECT_FALSE(runLogoutLogin(terminal, system));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("2000"));
    EXPECT_EQ(terminal.user.Privil, 2);

    answerLogin("1000", "1234");
    EXPECT_TRUE(runLogoutLogin(terminal, system));
    EXPECT_EQ(terminal.user.UserID, QStringLiteral("1000"));
}

// A confirmation must report the supervisor in answer.user while the terminal keeps its own user.
TEST_F(LoginDialogTest, SupervisorConfirmationRestoresTheUser)
{
    terminal.user.UserID = QStringLiteral("2001");
    terminal.user.UserNM = QStringLiteral("Nguyễn Thu Hà");
    terminal.user.Privil = 3;
    terminal.user.grantedCodes = {QStringLiteral("40001")};
    const LoggedInUser before = terminal.user;
    // Sales of an earlier date must stay where they are: no archive here.
    t.exec(QStringLiteral("INSERT INTO HSALE (ISEQ, POSNO, MJDT) VALUES (1, 1, '20260201')"));

    SupervisorLogin check(system);
    answerLogin("1000", "1234");
    SupervisorConfirmation answer = check.confirm(terminal, Right::OrderCancel);
    EXPECT_TRUE(answer.confirmed());
    EXPECT_EQ(answer.user.UserID, QStringLiteral("1000"));
    // The supervisor 1000 has privilege 1, but none of name, ID or granted codes on the terminal
    // change.
    EXPECT_EQ(answer.user.Privil, 1);
    EXPECT_EQ(terminal.user.UserID, before.UserID);
    EXPECT_EQ(terminal.user.UserNM, before.UserNM);
    EXPECT_EQ(terminal.user.grantedCodes, before.grantedCodes);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HSALE")), 1);

    // Cancelling leaves loggedIn false, and the terminal user is still unchanged.
    answerLogin(nullptr);
    answer = check.confirm(terminal, Right::OrderCancel);
    EXPECT_FALSE(answer.loggedIn);
    EXPECT_FALSE(answer.confirmed());
    EXPECT_EQ(terminal.user.UserID, before.UserID);
}

TEST_F(LoginDialogTest, FloatDialogFromLoginSavesWithTheKeypad)
{
    // InputReadyAmt 2 makes a successful login open the float dialog modally.
    terminal.settings.InputReadyAmt = 2;
    TfmLogin dialog(terminal, system, 0);
    dialog.show();
    dialog.FormShow();
    dialog.edID->setText(QStringLiteral("2000"));
    dialog.edPWD->setText(QStringLiteral("1111"));
    QString shown;
    whenModal([&](QWidget *modal) {
        auto *floatDialog = qobject_cast<TfrmSaleReady *>(modal);
        ASSERT_TRUE(floatDialog);
        // The keys 1, 5, 0, 00 enter 15000, which edCash shows as "15.000".
        for (const char *name : {"btn1", "btn5", "btn0", "btn00"})
            click(floatDialog, name);
        shown = floatDialog->edCash->text().trimmed();
        // SpeedButton2 saves, which shows the saved text and one list row. SpeedButton3 then
        // closes the dialog.
        click(floatDialog, "SpeedButton2");
        EXPECT_EQ(floatDialog->lMsg->text(), OpeningFloat::SavedText);
        EXPECT_EQ(floatDialog->LV->topLevelItemCount(), 1);
        click(floatDialog, "SpeedButton3");
    });
    click(&dialog, "sbLogin");
    EXPECT_EQ(shown, QStringLiteral("15.000"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // count() reads the first column as an integer, which here is the stored amount.
    EXPECT_EQ(count(QStringLiteral("SELECT AMOUNT FROM READYAMT WHERE SMAN = '2000' AND SALEDT = '20260302'")),
              15000);
}

TEST(SaleReadyPlaceTest, CentresLeftOfTheRightStripRoundingHalvesUpward)
{
    // Growing the dialog by one pixel each way moves it from (15, 84) to (14, 83).
    EXPECT_EQ(TfrmSaleReady::placeFor(QSize(1024, 768), QSize(740, 600)), QPoint(15, 84));
    EXPECT_EQ(TfrmSaleReady::placeFor(QSize(1024, 768), QSize(741, 601)), QPoint(14, 83));
}
