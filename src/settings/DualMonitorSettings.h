#pragma once

#include <QString>

#include <array>

struct Terminal;

// The customer display's settings (TfmDualENV): whether the second monitor is
// used, the five media files it plays in turn, its running text and the
// screen it takes. Reads them from ORBANA.ini, edits them as the screen's
// boxes do, and saves them in one write, then hands them to the running
// terminal's record. Messages go through PcmsMsg.
class DualMonitorSettings
{
public:
    static constexpr int FileCount = 5;
    // The running text is stored as at most this many bytes of UTF-8.
    static constexpr int TextBytes = 99;
    // The boxes that can be selected: the file boxes 1..5 and the text box.
    static constexpr int TextBox = 11;

    explicit DualMonitorSettings(Terminal &terminal);

    // Reads useDualMonitor, DualDisplayFile1..5, DualDisplayText and
    // DualScreenName from the settings file.
    void FormCreate();

    bool useDualMonitor = false;
    std::array<QString, FileCount + 1> files; // 1..5
    QString text;
    QString screenName; // empty: the screen beside the till's

    // The box that has the focus (1..5, TextBox), 0 for none.
    void select(int box) { m_selected = box; }
    int selected() const { return m_selected; }
    // The text of the selected box (empty when none is selected).
    QString selectedText() const;
    void setSelectedText(const QString &value);

    // Browse: true when a file box is selected, so the file chooser may open;
    // otherwise tells the user to select one first and changes nothing.
    bool SpeedButton1Click();
    // Clear: empties the selected box.
    void SpeedButton2Click() { setSelectedText(QString()); }
    // Reset: the switch off and the five file boxes empty; the text stays.
    void SpeedButton5Click();
    // Save: writes every key in one change of the file and applies them to
    // the running record. False (with the reason told) when the file could
    // not be written; nothing is applied then.
    bool SpeedButton3Click();

    // What the preview of a path does.
    enum class Preview { Nothing, Flash, Picture, Movie };
    static Preview previewOf(const QString &path);
    // The preview's error message, followed by the player's error text.
    static QString previewErrorText(const QString &error);
    static QString selectBoxText();

private:
    Terminal &m_terminal;
    int m_selected = 0;
};
