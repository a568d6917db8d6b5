#pragma once

#include <QString>

class Clock;

// The daily log file log/ErrLogYYYYMMDD.txt under the terminal's home folder,
// shared by error lines and process lines. Lines are UTF-8 text.
class DayLog
{
public:
    DayLog(QString homeFolder, const Clock &clock);

    // A log that keeps nothing: the log of a terminal that was given none.
    static DayLog &discarding();

    // Appends "YYYY-MM-DD HH:NN:SS text"; creates the folder and file when
    // missing. Returns false when the line could not be written.
    bool SetErrorLog(const QString &text) const;

    // Appends the same line only when flag is "1" and the folder exists;
    // every failure is ignored.
    void SetProcessLog(const QString &flag, const QString &text) const;

    QString filePath() const;

private:
    bool append(const QString &text, bool createFolder) const;

    bool m_discard = false;
    QString m_homeFolder;
    const Clock &m_clock;
};
