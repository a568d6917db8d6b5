#pragma once

#include "order/OrderLine.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// A copy of the order on screen in a small file of the terminal's home,
// rewritten whole and atomically (a new file renamed over the old one) after
// every change that is not yet in the open-order store. After a crash or a
// power cut the till puts the order back from it.
//
// The copy is made on the caller's thread and written to disk (synced) by a
// thread of its own, the newest copy replacing one not yet written, so a
// touch never waits for the disk.
//
// Besides the lines it keeps what the store held when they were shown (the
// stored lines' numbers and quantities) and the next bill number: when either
// differs at the restart, the store moved on after the file was written (a
// save or a sale went through) and the file is stale.
class UnsavedOrderFile
{
public:
    struct Snapshot
    {
        QString posNo;
        QString table;
        int nextBill = 0;
        QString storedState; // the stored lines as the store held them
        QList<OrderLine> lines;
        QList<OrderLine> hidden;
    };

    explicit UnsavedOrderFile(QString path);
    // Writes what is still waiting, then ends the writing thread.
    ~UnsavedOrderFile();
    UnsavedOrderFile(const UnsavedOrderFile &) = delete;
    UnsavedOrderFile &operator=(const UnsavedOrderFile &) = delete;

    QString path() const { return m_path; }
    // Hands the snapshot to the writing thread.
    void write(const Snapshot &snapshot);
    // Nothing when there is no file or it cannot be read.
    std::optional<Snapshot> read() const;
    // Removes the file (after any write handed over before).
    void remove();
    // Waits until everything handed over is on disk; false when the last
    // write failed.
    bool flush();

    // The stored lines of an order as a text to compare: number, quantity and
    // amount of each line read from the store.
    static QString storedStateOf(const QList<OrderLine> &lines, const QList<OrderLine> &hidden);
    // Whether any line holds a change the store does not have yet.
    static bool hasUnsavedWork(const QList<OrderLine> &lines, const QList<OrderLine> &hidden);

private:
    void writeLoop();

    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<QByteArray> m_pending; // empty bytes: remove the file
    bool m_busy = false;
    bool m_stopping = false;
    bool m_lastWriteOk = true;
    std::thread m_writer;
};
