#include "core/IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

// The file as raw lines, each with its own line ending, so that a write can
// replace one line and give every other byte back exactly as it was read.
struct IniLines
{
    QByteArray bom;
    QList<QByteArray> lines;

    static IniLines load(const QString &path)
    {
        IniLines ini;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return ini;
        QByteArray data = file.readAll();
        if (data.startsWith(utf8Bom)) {
            ini.bom = utf8Bom;
            data.remove(0, utf8Bom.size());
        }
        qsizetype start = 0;
        while (start < data.size()) {
            const qsizetype lf = data.indexOf('\n', start);
            const qsizetype end = lf < 0 ? data.size() : lf + 1;
            ini.lines.append(data.mid(start, end - start));
            start = end;
        }
        return ini;
    }

    bool save(const QString &path) const
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray data = bom;
        for (const QByteArray &line : lines)
            data += line;
        if (file.write(data) != data.size())
            return false;
        return file.commit();
    }

    // The line ending new lines get: the file's own, or LF for a new file.
    QByteArray newline() const
    {
        for (const QByteArray &line : lines) {
            if (line.endsWith("\r\n"))
                return QByteArrayLiteral("\r\n");
            if (line.endsWith('\n'))
                return QByteArrayLiteral("\n");
        }
        return QByteArrayLiteral("\n");
    }

    static QString content(const QByteArray &line)
    {
        qsizetype n = line.size();
        while (n > 0 && (line.at(n - 1) == '\n' || line.at(n - 1) == '\r'))
            --n;
        return QString::fromUtf8(line.constData(), n);
    }

    static QByteArray ending(const QByteArray &line)
    {
        if (line.endsWith("\r\n"))
            return QByteArrayLiteral("\r\n");
        if (line.endsWith('\n'))
            return QByteArrayLiteral("\n");
        return {};
    }

    // True for a "[name]" line; `name` gets the section name.
    static bool sectionName(const QString &text, QString *name = nullptr)
    {
        const QString t = text.trimmed();
        if (!t.startsWith(QLatin1Char('[')))
            return false;
        if (name) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        }
        return true;
    }

    // Key and raw value of a "key=value" line; false for comments and other lines.
    static bool splitKey(const QString &text, QString *key, QString *value)
    {
        const QString t = text.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
            return false;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return false;
        *key = t.left(eq).trimmed();
        *value = t.mid(eq + 1).trimmed();
        return !key->isEmpty();
    }

    // Index of the first header of `section`, or -1.
    qsizetype findSection(const QString &section) const
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString name;
            if (sectionName(content(lines.at(i)), &name) && name.compare(section, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    // One past the last line of the section whose header is at `header`.
    qsizetype sectionEnd(qsizetype header) const
    {
        for (qsizetype i = header + 1; i < lines.size(); ++i) {
            if (sectionName(content(lines.at(i))))
                return i;
        }
        return lines.size();
    }

    // Index of the first line of `key` in `section`, or -1; `value` gets its value.
    qsizetype findKey(const QString &section, const QString &key, QString *value = nullptr,
                      QString *fileKey = nullptr) const
    {
        const qsizetype header = findSection(section);
        if (header < 0)
            return -1;
        const qsizetype end = sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            QString k, v;
            if (splitKey(content(lines.at(i)), &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
                if (value)
                    *value = v;
                if (fileKey)
                    *fileKey = k;
                return i;
            }
        }
        return -1;
    }
};

// A value as the profile functions give it back: a pair of matching quotes
// around the whole value is removed.
QString unquote(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool readRaw(const QString &path, const QString &section, const QString &key, QString *value)
{
    const IniLines ini = IniLines::load(path);
    return ini.findKey(section, key, value) >= 0;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    QString value;
    if (!readRaw(m_path, section, key, &value))
        return defaultValue;
    return unquote(value);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    QString value;
    if (!readRaw(m_path, section, key, &value))
        return defaultValue;
    bool ok = false;
    const int n = unquote(value).trimmed().toInt(&ok, 10);
    return ok ? n : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readDouble(const QString &section, const QString &key, double defaultValue) const
{
    QString value;
    if (!readRaw(m_path, section, key, &value))
        return defaultValue;
    bool ok = false;
    const double d = unquote(value).trimmed().toDouble(&ok);
    return ok ? d : defaultValue;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    QString value;
    return readRaw(m_path, section, key, &value);
}

namespace {

// Puts `key` = `value` into the lines: in place when the key is there, else
// after the last key of its section, else in a new section at the end.
bool setKey(IniLines &ini, const QString &section, const QString &key, const QString &value)
{
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return false;
    // A line break inside the value would split the line and corrupt the file.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const QByteArray nl = ini.newline();

    QString fileKey;
    const qsizetype at = ini.findKey(section, key, nullptr, &fileKey);
    if (at >= 0) {
        const QByteArray end = IniLines::ending(ini.lines.at(at));
        ini.lines[at] = (fileKey + QLatin1Char('=') + flat).toUtf8() + end;
        return true;
    }

    const QByteArray newLine = (key.trimmed() + QLatin1Char('=') + flat).toUtf8() + nl;
    const qsizetype header = ini.findSection(section);
    if (header >= 0) {
        // After the section's last key line, so blank lines and comments that
        // lead into the next section stay where they are.
        qsizetype insertAt = header + 1;
        const qsizetype end = ini.sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            QString k, v;
            if (IniLines::splitKey(IniLines::content(ini.lines.at(i)), &k, &v))
                insertAt = i + 1;
        }
        QByteArray &before = ini.lines[insertAt - 1];
        if (IniLines::ending(before).isEmpty())
            before += nl;
        ini.lines.insert(insertAt, newLine);
        return true;
    }

    if (!ini.lines.isEmpty()) {
        QByteArray &last = ini.lines.last();
        if (IniLines::ending(last).isEmpty())
            last += nl;
        if (!IniLines::content(last).trimmed().isEmpty())
            ini.lines.append(nl);
    }
    ini.lines.append(QByteArray('[' + section.trimmed().toUtf8() + ']') + nl);
    ini.lines.append(newLine);
    return true;
}

} // namespace

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    IniLines ini = IniLines::load(m_path);
    return setKey(ini, section, key, value) && ini.save(m_path);
}

bool IniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    IniLines ini = IniLines::load(m_path);
    for (const auto &[key, value] : values) {
        if (!setKey(ini, section, key, value))
            return false;
    }
    return ini.save(m_path);
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeDouble(const QString &section, const QString &key, double value)
{
    return writeString(section, key, QString::number(value, 'g', 15));
}

bool IniFile::eraseKey(const QString &section, const QString &key)
{
    IniLines ini = IniLines::load(m_path);
    const qsizetype at = ini.findKey(section, key);
    if (at < 0)
        return true;
    ini.lines.removeAt(at);
    return ini.save(m_path);
}
