#pragma once

#include <QList>
#include <QString>

#include <utility>

// An INI file with the semantics of the Windows profile functions: section and
// key names compare without regard to case, a missing file or key gives the
// default, a key is written in place without disturbing the other lines, and a
// value that is not an integer gives the default of an integer read. Booleans
// are written as "1"/"0" and any non-zero integer reads as true. Files are UTF-8.
//
// Details: values are trimmed, and a pair of matching quotes around the whole
// value is dropped; a key present with an empty value reads as an empty string
// (an integer read of it gives the default); lines starting with ';' are
// comments; the first section of a name and its first key of a name count.
// Every call reads the file afresh, so several objects on one file agree.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    double readDouble(const QString &section, const QString &key, double defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;

    // Each write rewrites the file at once; false when it cannot be written.
    // A missing key goes after the last key of its section, a missing section
    // at the end of the file; the file is replaced whole, never half-written.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);
    bool writeDouble(const QString &section, const QString &key, double value);
    bool eraseKey(const QString &section, const QString &key);
    // Writes several keys of one section as one change: the file is replaced
    // once, holding either all of them or (on failure) none.
    bool writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values);

private:
    QString m_path;
};
