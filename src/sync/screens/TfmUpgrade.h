#pragma once

#include "ui/TouchDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class ProgramUpgrade;

// The upgrade dialog: the status `lMsg`, the percentage `lPercent` and the
// progress bar `PB` of the download; start (`SpeedButton2`), cancel the
// download (`sbCancel`) and close (`SpeedButton1`).
class TfmUpgrade : public TouchDialog
{
    Q_OBJECT
public:
    TfmUpgrade(ProgramUpgrade &upgrade, const QString &pgPath, QWidget *parent = nullptr);

    QLabel *lMsg = nullptr;
    QLabel *lPercent = nullptr;
    QProgressBar *PB = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *sbCancel = nullptr;

protected:
    void reject() override;

private:
    void showRunning(bool running);

    ProgramUpgrade &m_upgrade;
};
