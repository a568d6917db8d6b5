#pragma once

#include <QString>

// An INI file with the semantics of the Windows profile functions: section and
// key names compare without regard to case, a missing file or key gives the
// default, a key is written in place without disturbing the other lines, and a
// value that is not an integer gives the default of an integer read. Booleans
// are written as "1"/"0" and any non-zero integer reads as true. Files are UTF-8.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;

    // Each write rewrites the file at once; false when it cannot be written.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);
    bool eraseKey(const QString &section, const QString &key);

private:
    QString m_path;
};
