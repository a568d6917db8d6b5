/*
 * Drives the exit dialog Tfrexit through its five SpeedButton buttons. A FakePrompter answers the
 * confirmation box, and a RecordingSystem counts power-offs and restarts instead of acting on the
 * machine. The touch helper builds a fresh prompter, system and dialog for each click and queues
 * one answer. It then clicks one button and copies the counts, visibility and result into an
 * ExitOutcome. The table test checks that log out, power off and restart act only after an OK
 * answer. The warning test checks that a failed power-off or restart is reported once.
 */
#include "core/SystemActions.h"
#include "support/FakePrompter.h"
#include "ui/Tfrexit.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records what the till asked of the machine.
class RecordingSystem : public SystemActions
{
public:
    // Counts the call and returns succeeds, so a test can make powering off or restarting fail.
    bool powerOff() override { ++powerOffs; return succeeds; }
    bool restart() override { ++restarts; return succeeds; }
    bool startProgram(const QString &program, const QStringList &) override { started << program; return true; }
    bool openUrl(const QString &) override { return true; }
    bool isProgramRunning(const QString &) const override { return false; }

    int powerOffs = 0;
    int restarts = 0;
    QStringList started;
    // Decides what powerOff and restart return; true unless a test sets it false.
    bool succeeds = true;
};

// Collects the warnings written while it lives (the offscreen platform adds
// some of its own, so tests count the lines they look for).
class WarningCapture
{
public:
    // s_lines is static, so lines left by an earlier capture are cleared first. The previous
    // handler is kept so the destructor can put it back.
    WarningCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    int count(const QString &line) const { return int(s_lines.count(line)); }

private:
    // Keeps only warning-level messages; other kinds are dropped, so count looks at warnings
    // alone.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            s_lines << text;
    }
    // Static because the installed handler is a plain function with no object to write into; every
    // capture shares this one list.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// open starts true and result starts Rejected, so a missing button leaves these defaults.
struct ExitOutcome
{
    QStringList asked;
    int powerOffs = 0;
    int restarts = 0;
    int logouts = 0;
    int quits = 0;
    bool open = true;
    int result = QDialog::Rejected;
};

// Returns what one click on SpeedButton<buttonNumber> led to, with answer as the prompter's only
// queued answer.
ExitOutcome touch(int buttonNumber, ModalResult answer, bool systemSucceeds = true)
{
    FakePrompter prompter;
    prompter.answers << answer;
    RecordingSystem system;
    system.succeeds = systemSucceeds;
    ExitOutcome outcome;
    Tfrexit dialog(prompter, system);
    // outcome is declared before dialog, so it outlives the dialog whose callbacks hold it by
    // reference.
    dialog.setLogout([&] { ++outcome.logouts; });
    dialog.setQuit([&] { ++outcome.quits; });
    // open() shows the dialog and returns at once, so the click below can follow without a modal
    // loop.
    dialog.open();
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(buttonNumber));
    EXPECT_NE(button, nullptr);
    // A missing button is already a failure above; skipping the click returns the default outcome
    // instead of dereferencing null.
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    outcome.asked = prompter.texts;
    outcome.powerOffs = system.powerOffs;
    outcome.restarts = system.restarts;
    outcome.open = dialog.isVisible();
    outcome.result = dialog.result();
    // Every prompt the dialog showed must have been of the OkCancel kind.
    for (int kind : prompter.kinds)
        EXPECT_EQ(kind, MsgKind::OkCancel);
    return outcome;
}

} // namespace

// For exit program and back, no prompt is shown, so their answer goes unused. Power off and
// restart leave the dialog open, while log out, exit and back close it.
TEST(Tfrexit, EachButtonDoesItsJobOnlyWhenConfirmed)
{
    const QString sure = QStringLiteral("Bạn có chắc chắn?");
    const QString reboot = QStringLiteral("Do You Want ReBoot??");
    const struct {
        const char *name;
        int button;
        ModalResult answer;
        QStringList asked;
        int powerOffs, restarts, logouts, quits;
        bool open;
    } cases[] = {
        {"log out", 1, ModalResult::mrOK, {sure}, 0, 0, 1, 0, false},
        {"log out refused", 1, ModalResult::mrCancel, {sure}, 0, 0, 0, 0, true},
        {"power off", 2, ModalResult::mrOK, {sure}, 1, 0, 0, 0, true},
        {"power off refused", 2, ModalResult::mrCancel, {sure}, 0, 0, 0, 0, true},
        {"restart", 3, ModalResult::mrOK, {reboot}, 0, 1, 0, 0, true},
        {"restart refused", 3, ModalResult::mrCancel, {reboot}, 0, 0, 0, 0, true},
        {"exit program", 4, ModalResult::mrCancel, {}, 0, 0, 0, 1, false},
        {"back", 5, ModalResult::mrOK, {}, 0, 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExitOutcome got = touch(c.button, c.answer);
        EXPECT_EQ(got.asked, c.asked);
        EXPECT_EQ(got.powerOffs, c.powerOffs);
        EXPECT_EQ(got.restarts, c.restarts);
        EXPECT_EQ(got.logouts, c.logouts);
        EXPECT_EQ(got.quits, c.quits);
        EXPECT_EQ(got.open, c.open);
    }
}

// A fresh WarningCapture per button clears the shared list, so each pass counts only its own line.
// A succeeding power-off must write none.
TEST(Tfrexit, FailedPowerOffOrRestartIsReported)
{
    for (int button : {2, 3}) {
        WarningCapture warnings;
        const ExitOutcome got = touch(button, ModalResult::mrOK, false);
        EXPECT_TRUE(got.open);
        EXPECT_EQ(warnings.count(QStringLiteral("Error adjusting process privileges.")), 1);
    }
    WarningCapture warnings;
    touch(2, ModalResult::mrOK, true);
    EXPECT_EQ(warnings.count(QStringLiteral("Error adjusting process privileges.")), 0);
}

// Captions are set when the dialog is built, so they are checked without opening it.
TEST(Tfrexit, ButtonsCarryTheirCaptions)
{
    FakePrompter prompter;
    RecordingSystem system;
    Tfrexit dialog(prompter, system);
    // In the order of SpeedButton1 to SpeedButton5.
    const QStringList captions = {QStringLiteral("Đăng xuất"), QStringLiteral("Tắt máy"),
                                  QStringLiteral("Khởi động lại"), QStringLiteral("Thoát chương trình"),
                                  QStringLiteral("Quay lại")};
    for (int n = 1; n <= 5; ++n) {
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("SpeedButton%1").arg(n));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), captions[n - 1]);
    }
}
