#pragma once

#include "settings/DualMonitorSettings.h"
#include "ui/TouchDialog.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QMediaPlayer;
class QVideoWidget;
class TouchCheckBox;
struct Terminal;

// The customer display's settings screen: the switch, the five media files
// (chosen with the file chooser), the running text (typed on the touch
// keyboard), the screen the display takes and a preview of a file. The box
// with the focus is the selected one and is tinted. Everything it does goes
// through its DualMonitorSettings; Save closes it Accepted.
class TfmDualENV : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmDualENV(Terminal &terminal, QWidget *parent = nullptr);

    DualMonitorSettings &logic() { return m_logic; }

    TouchCheckBox *CheckBox1;
    QLabel *Image2;          // picture beside the switch, toggles it
    QList<QLineEdit *> edits; // Edit1 .. Edit5
    QLineEdit *Edit11;       // running text
    QComboBox *cbScreen;     // the screen the display takes
    QWidget *Panel1;         // preview
    QLabel *Image3;
    QPushButton *SpeedButton1; // browse
    QPushButton *SpeedButton2; // clear
    QPushButton *SpeedButton3; // save
    QPushButton *SpeedButton4; // preview
    QPushButton *SpeedButton5; // reset
    QPushButton *SpeedButton6; // close

    // The file chooser of Browse; tests replace it.
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *box(int number) const;
    void showValues();
    void takeValues();
    void stopPreview();
    void typeText();

    Terminal &m_terminal;
    DualMonitorSettings m_logic;
    std::function<QString()> m_chooseFile;
    QMediaPlayer *m_player = nullptr;
    QVideoWidget *m_video = nullptr;
};
