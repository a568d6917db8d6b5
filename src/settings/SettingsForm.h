#pragma once

#include "settings/SettingCatalogue.h"

#include <QHash>
#include <QString>
#include <QStringList>

class IniFile;
class SystemActions;
struct Terminal;

// The text cut to at most maxBytes bytes of UTF-8, at the end of a whole
// character (a letter keeps its tone marks).
QString cutToUtf8Bytes(const QString &text, int maxBytes);

// The settings screen's logic: the values of every catalogue key, read from
// ORBANA.ini and Servers.ini with their built-in values, the rules that tie
// options together, reset, validation, saving and what saving applies to the
// running till, and the screen's extra buttons. Messages go through PcmsMsg.
class SettingsForm
{
public:
    SettingsForm(Terminal &terminal, SystemActions &system);

    // Reads every key into the form and applies the colour and customer
    // display fields of the file to the running record.
    void FormShow();

    // A key's value as the file writes it ("1"/"0" for switches, the list
    // value for choices); empty for an unknown key.
    QString value(const QString &key) const;
    bool isChecked(const QString &key) const { return value(key) == QLatin1String("1"); }
    // False for the switches the till forces on and for TimeOrigin while
    // UseSaleSel is ticked.
    bool isEditable(const QString &key) const;

    // A change made on the screen. The option rules may refuse it (with their
    // message) or change other keys; returns every key whose value is now
    // different from what the screen shows, the changed key included when the
    // change was refused.
    QStringList change(const QString &key, const QString &value);

    // The screen's message line.
    QString lMsg() const { return m_message; }
    // The picture beside MenuGaksu: toggles it and explains it.
    QStringList MenuGaksuPictureClick();

    // Reset to defaults: asks first; on OK every key takes its built-in value
    // (the terminal number and the database location stay). Nothing is
    // written until saving. True when the values were reset.
    bool SpeedButton9Click();

    // Empty when every value can be saved; else the message naming the first
    // field that cannot, and `key` gets that field's key.
    QString validate(QString *key = nullptr) const;

    // Save: validates (telling the first bad field and writing nothing),
    // writes ORBANA.ini and Servers.ini, applies to the running till what it
    // reads at each use, and tells which changes wait for a restart. True
    // when everything was written (the screen then closes).
    bool SpeedButton1Click();
    // Keys whose saved change waits for the next start (after a save).
    QStringList restartKeys() const { return m_restartKeys; }
    static QString restartText();

    // Local database: the database on this machine (the embedded engine).
    QStringList SpeedButton25Click();
    // Store-code buttons: write the store code to GMZNO at once and start the
    // store-code program; the first also resets the web-order address.
    QStringList BitBtnClick(bool resetWebOrderAddress);
    // The receipt logo program.
    void SpeedButton6Click();
    // The gift voucher kinds need their right; false (with the refusal told)
    // without it.
    bool giftVoucherCodesAllowed();

    // The sets of table pictures the radio buttons choose, in their order.
    static QStringList tablePictureSets();
    // Copies the chosen set (index into tablePictureSets(), -1 for none) over
    // the pictures the table screens use. True when copied.
    bool SpeedButton36Click(int set);

    // Master password: the warning shown while none is set (empty once set).
    QString masterPasswordWarning() const;
    // Sets the master password typed twice (4 to 8 digits): ORBANA.ini and
    // the running record get its GetPW code at once. True when set.
    bool setMasterPassword(const QString &first, const QString &second);

    // The central product service as Servers.ini [CENTRAL] DSN names it, its
    // password hidden; shown, not edited here (the file holds credentials).
    QString centralService() const;
    static QString hidePassword(const QString &connection);

    // The text a key's value is written as (numbers normalised, UTF-8 keys cut).
    static QString fileText(const SettingInfo &info, const QString &value);

private:
    IniFile settingsFile() const;
    IniFile serversFile() const;
    QString readValue(const SettingInfo &info, const IniFile &settings, const IniFile &servers) const;
    void set(const QString &key, const QString &value, QStringList *changed);
    void applyFollowUps(const QString &key, QStringList *changed);
    void applyFileToRecord(const QStringList &keys);
    void tell(const QString &text, int kind);

    Terminal &m_terminal;
    SystemActions &m_system;
    QHash<QString, QString> m_values; // by catalogue key
    QHash<QString, QString> m_shown;  // the values when the form was read
    QString m_message;
    QStringList m_restartKeys;
};
