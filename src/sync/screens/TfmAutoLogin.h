#pragma once

#include "ui/TouchDialog.h"

class QLabel;
class QProgressBar;
class ProductDownload;

// The small window of the product download at start-up, in the bottom-right
// corner of the screen: the status `lMsg` and the progress `PB`. It has no
// buttons and closes itself when the download ends or is given up.
class TfmAutoLogin : public TouchDialog
{
    Q_OBJECT
public:
    TfmAutoLogin(ProductDownload &download, QWidget *parent = nullptr);

    QLabel *lMsg = nullptr;
    QProgressBar *PB = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProductDownload &m_download;
    bool m_started = false;
};
