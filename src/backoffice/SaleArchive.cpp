/*
 * Moves the sales that BackOfficeStore counts as older than the day's SaleOrigin into the archive,
 * then starts the external transfer program. SaleMove counts those sales first, limited to this
 * terminal when optCloseSale is set, and moves only when the count is above zero. Progress text
 * goes to the optional callback. startTransferProgram runs after a move and also when there was
 * nothing to move, but not after a failed count or move.
 */
#include "backoffice/SaleArchive.h"

#include "backoffice/BackOfficeStore.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/DayLog.h"
#include "core/Messages.h"
#include "core/SystemActions.h"
#include "core/Terminal.h"

#include <QFileInfo>

SaleArchive::SaleArchive(Terminal &terminal, SystemActions &system)
    : m_terminal(terminal), m_system(&system)
{
}

SaleArchive::Outcome SaleArchive::SaleMove(const std::function<void(const QString &)> &progress)
{
    // Calling show is harmless when no callback was given.
    const auto show = [&progress](const QString &text) {
        if (progress)
            progress(text);
    };
    const Settings &settings = m_terminal.settings;
    // One clock reading supplies both the date stamp and the time stamp, so the two cannot fall on
    // different days.
    const QDateTime now = m_terminal.clock->now();
    const QString stampDate = now.toString(QStringLiteral("yyyyMMdd"));
    const QString stampTime = now.toString(QStringLiteral("HHmmss"));
    const QString saleDate = m_terminal.day.SaleOrigin;
    const std::optional<int> posNo = settings.optCloseSale ? std::optional<int>(settings.CurPosNo.toInt())
                                                           : std::nullopt;

    BackOfficeStore store(m_terminal.db->handle());
    const StoreResult<int> older = store.countOlderSales(saleDate, posNo);
    if (!older) {
        PcmsMsg(m_terminal, QStringLiteral("SaleMoving...") + older.error(), MsgKind::Ok);
        return Outcome::CheckFailed;
    }
    if (*older == 0) {
        // Empty text clears the progress line.
        show(QString());
        startTransferProgram();
        return Outcome::NothingToMove;
    }

    const StoreResult<> moved = store.moveOlderSales(saleDate, posNo, stampDate, stampTime, [&show](int done) {
        // The store reports steps 1 to 3 while it works; any other step number leaves the text as
        // it was.
        switch (done) {
        case 1: show(QStringLiteral("SaleMoving....30%")); break;
        case 2: show(QStringLiteral("SaleMoving.....70%")); break;
        case 3: show(QStringLiteral("SaleMoving......80%")); break;
        default: break;
        }
    });
    if (!moved) {
        PcmsMsg(m_terminal,
                QStringLiteral("¸SaleMoving....Error") + QLatin1Char('\r')
                    + QStringLiteral("restart Program.") + moved.error(),
                MsgKind::Ok);
        return Outcome::MoveFailed;
    }
    show(QStringLiteral("SaleMoved......100%"));
    startTransferProgram();
    return Outcome::Moved;
}

void SaleArchive::startTransferProgram()
{
    const Settings &settings = m_terminal.settings;
    // No transfer is started when GMZ is empty or when either sending setting is on.
    if (settings.GMZ.isEmpty() || settings.NotSaleSend || settings.NotLoginSend)
        return;
    const QString base = settings.PG_PATH + QLatin1Char('/') + transferProgramName();
    // The program is not started a second time while it is already running.
    if (m_system->isProgramRunning(transferProgramName()))
        return;
    // A shop without the transfer program installed simply does not upload;
    // that is noted in the log, not put in front of the cashier at every login.
    if (!QFileInfo::exists(base) && !QFileInfo::exists(base + QStringLiteral(".exe"))) {
        // The missing program is noted only in the log, and no message is shown.
        m_terminal.log->SetErrorLog(QStringLiteral("Sale Sending: %1 is not installed").arg(base));
        return;
    }
    if (!m_system->startProgram(base + QStringLiteral(".exe")))
        PcmsMsg(m_terminal,
                QStringLiteral("Sale Sending Error : ") + QStringLiteral("cannot start %1").arg(base),
                MsgKind::Ok);
}
