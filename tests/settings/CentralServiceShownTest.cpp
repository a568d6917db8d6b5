/*
 * Checks that SettingsForm::hidePassword masks only the password value of a connection string.
 */
#include "settings/SettingsForm.h"

#include <gtest/gtest.h>

// The settings screen shows where the products come from, never the password.
TEST(CentralServiceShown, PasswordOfTheConnectionIsHidden)
{
    // The key matches in any case, spaces around '=' drop, a braced value holding ';' is masked
    // whole, and a string with no password key comes back unchanged.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("DRIVER=FreeTDS;SERVER=10.1.2.3;PORT=1430;DATABASE=RAZURA;UID=briskuser;PWD=lantrowe"),
         QStringLiteral("DRIVER=FreeTDS;SERVER=10.1.2.3;PORT=1430;DATABASE=RAZURA;UID=briskuser;PWD=***")},
        {QStringLiteral("pwd = {se;cret};UID=a"), QStringLiteral("pwd=***;UID=a")},
        {QStringLiteral("Password=x;Server=h"), QStringLiteral("Password=***;Server=h")},
        {QStringLiteral("CentralDSN"), QStringLiteral("CentralDSN")},
    };
    for (const auto &[given, shown] : cases)
        EXPECT_EQ(SettingsForm::hidePassword(given), shown) << given.toStdString();
}
