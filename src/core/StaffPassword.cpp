#include "core/StaffPassword.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <optional>

namespace {

const QString Prefix = QStringLiteral("pbkdf2");
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
// A stored count beyond this is a damaged row, not a hash worth the wait.
constexpr int MaxIterations = 10000000;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              HashBytes);
}

// Compares in a time that does not depend on where the first difference is.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<Parsed> parse(const QString &stored)
{
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Prefix)
        return std::nullopt;
    Parsed p;
    bool numeric = false;
    p.iterations = parts.at(1).toInt(&numeric);
    if (!numeric || p.iterations < 1 || p.iterations > MaxIterations)
        return std::nullopt;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes)
        return std::nullopt;
    p.salt = salt.decoded;
    p.hash = hash.decoded;
    return p;
}

}

QString StaffPassword::hash(const QString &password)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / sizeof(quint32));
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Prefix)
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, Iterations).toBase64()));
}

bool StaffPassword::isHashed(const QString &stored)
{
    return parse(stored).has_value();
}

bool StaffPassword::matches(const QString &stored, const QString &typed)
{
    const std::optional<Parsed> p = parse(stored);
    if (!p) {
        // A plain password (or something that only looks like a hash): the
        // typed text must be that text, as the login always compared it.
        return stored.trimmed() == typed;
    }
    return sameBytes(derive(typed, p->salt, p->iterations), p->hash);
}
