#pragma once

#include <QString>

// Staff passwords as the staff table keeps them: a salted PBKDF2-SHA256 hash
// in the text form "pbkdf2$<iterations>$<salt base64>$<hash base64>". Rows
// written before hashing hold the password itself; such a row still logs in
// and is replaced by its hash at its first successful login.
class StaffPassword
{
public:
    // The stored form of a new or changed password, with a fresh random salt.
    static QString hash(const QString &password);

    // Whether the stored text is a hash made by hash() (else a plain password).
    static bool isHashed(const QString &stored);

    // Whether `typed` is the password that `stored` keeps. A plain stored
    // password matches when, trimmed, it equals the typed one.
    static bool matches(const QString &stored, const QString &typed);

    // Rounds of PBKDF2 for new hashes: some tens of milliseconds per login,
    // which makes guessing against a copied staff table slow.
    static constexpr int Iterations = 20000;
};
