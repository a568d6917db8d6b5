#pragma once

#include "core/Database.h"

#include <QString>

// The Firebird server on loopback that test.sh starts, for tests that open a
// database through a server address.
namespace FirebirdServer {
// True when something listens on 127.0.0.1:3050.
bool isListening();
// The SYSDBA password of the local server installation, empty when unknown.
QString sysdbaPassword();
// Whether the run insists on the server (test.sh sets TAV_REQUIRE_FIREBIRD_SERVER=1):
// then a missing server fails the test instead of skipping it.
bool required();
// Makes a database file and its folder usable by the server's own user.
void handOverToServer(const QString &filePath);
// Where the file is through the server on loopback, as SYSDBA.
DatabaseLocation location(const QString &filePath);
// Creates a database with the till's schema at filePath and hands it over to
// the server; empty on success, else the error.
QString createDatabase(const QString &filePath);
}

// At the start of a test (or its SetUp) that needs the server: skips the test
// when none listens, or fails it when the run insists on one.
#define TAV_NEED_FIREBIRD_SERVER()                                          \
    do {                                                                    \
        if (!FirebirdServer::isListening()) {                               \
            if (FirebirdServer::required())                                 \
                FAIL() << "no Firebird server on 127.0.0.1:3050";           \
            GTEST_SKIP() << "no Firebird server on 127.0.0.1:3050";         \
        }                                                                   \
    } while (false)
