#pragma once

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
}
