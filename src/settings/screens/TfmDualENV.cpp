/*
 * Builds the customer-display settings dialog, with its switch, file boxes, running-text box,
 * screen choice, picture or movie preview and button row, and keeps a DualMonitorSettings object
 * holding the values. showValues copies the logic's fields into the widgets and takeValues copies
 * them back, so each button that acts on the values first calls takeValues. Focus events tell the
 * logic which box is selected, and choosing, clearing and previewing act on that box. Saving stops
 * any preview and closes the dialog with accept only when the logic's save succeeds.
 */
#include "settings/screens/TfmDualENV.h"

#include "core/Messages.h"
#include "core/Terminal.h"
#include "ui/Cursor.h"
#include "ui/TouchCheckBox.h"
#include "ui/TouchKeyboard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {
// Size of the preview panel, also used to scale preview pictures and to place the video widget.
const QSize PreviewSize(320, 240);
}

TfmDualENV::TfmDualENV(Terminal &terminal, QWidget *parent)
    : TouchDialog(parent), m_terminal(terminal), m_logic(terminal)
{
    setObjectName(QStringLiteral("TfmDualENV"));
    setFixedSize(900, 640);
    setPicture(terminal.settings.PG_PATH + QStringLiteral("/image/PG90B.jpg"));
    // The selected box is tinted ($FFDDDD) while it has the focus.
    setStyleSheet(QStringLiteral(
        "QCheckBox { min-height: 48px; font-size: 18px; spacing: 12px; }"
        "QCheckBox::indicator { width: 32px; height: 32px; border: 2px solid #2f6fad; border-radius: 4px;"
        " background: white; }"
        "QCheckBox::indicator:checked { background: #2f6fad; border-color: #1d4a75; }"
        "QLabel { font-size: 16px; }"
        "QLineEdit { min-height: 48px; font-size: 16px; background: white; }"
        "QLineEdit:focus { background: #DDDDFF; }"
        "TouchKeyboard QLineEdit { min-height: 56px; font-size: 26px; background: white; }"
        "QComboBox { min-height: 48px; font-size: 16px; }"
        "QComboBox QAbstractItemView::item { min-height: 44px; }"
        "QPushButton[touchKey=\"true\"] { min-height: 64px; font-size: 17px; }"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 16);
    outer->setSpacing(10);
    auto *title = new QLabel(QCoreApplication::translate("TfmDualENV", "Màn hình khách hàng"), this);
    title->setObjectName(QStringLiteral("lTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold;"));
    outer->addWidget(title);

    auto *switchRow = new QHBoxLayout;
    CheckBox1 = new TouchCheckBox(QCoreApplication::translate("TfmDualENV", "보조모니터 사용"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // The check box and the screen list take no focus, so tapping them leaves the focus and its
    // tint on the last edit box, which matches the selection the logic keeps.
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    // The picture beside the switch toggles it too; the shop has none of its
    // own, and the check box is hit over its whole width anyway.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    // Hidden, but its filter still toggles CheckBox1 when it is released.
    Image2->hide();
    Image2->installEventFilter(this);
    switchRow->addWidget(Image2);
    switchRow->addWidget(CheckBox1, 1);
    outer->addLayout(switchRow);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(16);
    auto *boxes = new QGridLayout;
    boxes->setVerticalSpacing(6);
    // Box n sits at edits[n - 1] and grid row n - 1; the running text and screen rows are fixed at
    // rows 5 and 6.
    for (int n = 1; n <= DualMonitorSettings::FileCount; ++n) {
        auto *caption = new QLabel(QCoreApplication::translate("TfmDualENV", "Tệp %1").arg(n), this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(n));
        edit->installEventFilter(this);
        edits << edit;
        boxes->addWidget(caption, n - 1, 0);
        boxes->addWidget(edit, n - 1, 1);
    }
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->setPlaceholderText(QCoreApplication::translate("TfmDualENV", "Hãy nhập vào một điều khoản quảng cáo"));
    Edit11->installEventFilter(this);
    boxes->addWidget(new QLabel(QCoreApplication::translate("TfmDualENV", "Chữ chạy"), this), 5, 0);
    boxes->addWidget(Edit11, 5, 1);
    cbScreen = new QComboBox(this);
    cbScreen->setObjectName(QStringLiteral("cbScreen"));
    cbScreen->setFocusPolicy(Qt::NoFocus);
    boxes->addWidget(new QLabel(QCoreApplication::translate("TfmDualENV", "Màn hình"), this), 6, 0);
    boxes->addWidget(cbScreen, 6, 1);
    middle->addLayout(boxes, 1);

    // The preview: a picture in Image3, a movie in the player over it.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(PreviewSize);
    Panel1->setStyleSheet(QStringLiteral("background: #202020;"));
    // StackAll shows every layer together; the video widget added later is a child of Panel1
    // outside this layout and is raised over Image3.
    auto *preview = new QStackedLayout(Panel1);
    preview->setStackingMode(QStackedLayout::StackAll);
    Image3 = new QLabel(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAlignment(Qt::AlignCenter);
    preview->addWidget(Image3);
    middle->addWidget(Panel1, 0, Qt::AlignTop);
    outer->addLayout(middle, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmDualENV", "Chọn tệp"));
    SpeedButton2 = touchButton(QStringLiteral("SpeedButton2"), QCoreApplication::translate("TfmDualENV", "Xóa ô"));
    SpeedButton4 = touchButton(QStringLiteral("SpeedButton4"), QCoreApplication::translate("TfmDualENV", "Xem thử"));
    SpeedButton5 = touchButton(QStringLiteral("SpeedButton5"), QCoreApplication::translate("TfmDualENV", "Đặt lại"));
    SpeedButton3 = touchButton(QStringLiteral("SpeedButton3"), QCoreApplication::translate("TfmDualENV", "Lưu"));
    SpeedButton6 = touchButton(QStringLiteral("SpeedButton6"), QCoreApplication::translate("TfmDualENV", "Đóng"));
    for (QPushButton *button : {SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton5, SpeedButton3, SpeedButton6})
        buttons->addWidget(button);
    outer->addLayout(buttons);

    connect(SpeedButton1, &QPushButton::clicked, this, &TfmDualENV::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfmDualENV::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfmDualENV::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TfmDualENV::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TfmDualENV::SpeedButton5Click);
    // Close saves nothing: it only runs SetCurpos and rejects the dialog.
    connect(SpeedButton6, &QPushButton::clicked, this, [this] {
        SetCurpos();
        reject();
    });

    // Kept as a callable so the file picker can be replaced; SpeedButton1Click treats an unset
    // picker like a cancelled one.
    m_chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QCoreApplication::translate("TfmDualENV", "Chọn tệp"),
                                            m_terminal.settings.PG_PATH);
    };

    // The logic must load its values before showValues copies them into the widgets.
    m_logic.FormCreate();
    showValues();
}

// Maps the logic's box numbers to widgets: TextBox gives Edit11, 1..FileCount give the file boxes,
// and any other number gives nullptr.
QLineEdit *TfmDualENV::box(int number) const
{
    if (number == DualMonitorSettings::TextBox)
        return Edit11;
    return number >= 1 && number <= DualMonitorSettings::FileCount ? edits.at(number - 1) : nullptr;
}

void TfmDualENV::showValues()
{
    CheckBox1->setChecked(m_logic.useDualMonitor);
    for (int n = 1; n <= DualMonitorSettings::FileCount; ++n)
        edits.at(n - 1)->setText(m_logic.files[n]);
    Edit11->setText(m_logic.text);
    // The screens Qt reports now, and the saved one even while it is unplugged.
    cbScreen->clear();
    // The first item carries an empty name, meaning automatic choice. An empty saved name
    // therefore finds index 0. A saved screen that is not plugged in now is appended, so saving
    // keeps it, and qMax turns a miss (-1) into the first item.
    cbScreen->addItem(QCoreApplication::translate("TfmDualENV", "Màn hình thứ hai (tự chọn)"), QString());
    for (QScreen *screen : QGuiApplication::screens())
        cbScreen->addItem(screen->name(), screen->name());
    if (!m_logic.screenName.isEmpty() && cbScreen->findData(m_logic.screenName) < 0)
        cbScreen->addItem(m_logic.screenName, m_logic.screenName);
    cbScreen->setCurrentIndex(qMax(0, cbScreen->findData(m_logic.screenName)));
}

// Reverse of showValues; the screen is taken from the item's data, so the automatic item yields an
// empty name.
void TfmDualENV::takeValues()
{
    m_logic.useDualMonitor = CheckBox1->isChecked();
    for (int n = 1; n <= DualMonitorSettings::FileCount; ++n)
        m_logic.files[n] = edits.at(n - 1)->text();
    m_logic.text = Edit11->text();
    m_logic.screenName = cbScreen->currentData().toString();
}

bool TfmDualENV::eventFilter(QObject *watched, QEvent *event)
{
    // Each box reports its number to the logic on focus; focus leaving a box does not clear the
    // selection.
    if (event->type() == QEvent::FocusIn) {
        for (int n = 1; n <= DualMonitorSettings::FileCount; ++n) {
            if (watched == edits.at(n - 1))
                m_logic.select(n);
        }
        if (watched == Edit11)
            m_logic.select(DualMonitorSettings::TextBox);
    }
    // The running text is typed on the touch keyboard.
    if (watched == Edit11 && event->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, this, &TfmDualENV::typeText);
        return false;
    }
    // Consumed so the hidden picture acts only as a second switch for CheckBox1.
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
        CheckBox1->toggle();
        return true;
    }
    return TouchDialog::eventFilter(watched, event);
}

// Modal; only an accepted keyboard replaces the running text.
void TfmDualENV::typeText()
{
    TouchKeyboard keyboard(QCoreApplication::translate("TfmDualENV", "Chữ chạy"), Edit11->text(), this);
    if (keyboard.exec() == QDialog::Accepted)
        Edit11->setText(keyboard.text());
}

// The current widget values go to the logic before it decides. If the logic refuses, or the picker
// returns empty (cancelled), nothing changes. Otherwise the path goes into both the logic's
// selected box and its widget.
void TfmDualENV::SpeedButton1Click()
{
    SetCurpos();
    takeValues();
    if (!m_logic.SpeedButton1Click())
        return;
    const QString file = m_chooseFile ? m_chooseFile() : QString();
    if (file.isEmpty())
        return;
    m_logic.setSelectedText(file);
    box(m_logic.selected())->setText(file);
}

void TfmDualENV::SpeedButton2Click()
{
    SetCurpos();
    // Without a selected box, nothing is cleared.
    if (QLineEdit *selected = box(m_logic.selected())) {
        m_logic.SpeedButton2Click();
        selected->clear();
    }
}

// takeValues first so the logic sees unsaved edits, then showValues shows the reset values.
void TfmDualENV::SpeedButton5Click()
{
    SetCurpos();
    takeValues();
    m_logic.SpeedButton5Click();
    showValues();
}

// The preview is stopped before saving, whether or not the save succeeds; only a successful save
// closes the dialog.
void TfmDualENV::SpeedButton3Click()
{
    SetCurpos();
    takeValues();
    stopPreview();
    if (m_logic.SpeedButton3Click())
        accept();
}

// Player and video widget stay null until the first movie preview, hence the checks.
void TfmDualENV::stopPreview()
{
    if (m_player)
        m_player->stop();
    if (m_video)
        m_video->hide();
}

// Only file boxes preview, so the running-text box (TextBox) and an empty selection return at
// once. previewOf classifies the box's trimmed text into nothing, Flash, picture or movie.
void TfmDualENV::SpeedButton4Click()
{
    SetCurpos();
    const int selected = m_logic.selected();
    if (selected < 1 || selected > DualMonitorSettings::FileCount)
        return;
    const QString file = box(selected)->text().trimmed();
    switch (DualMonitorSettings::previewOf(file)) {
    case DualMonitorSettings::Preview::Nothing:
        return;
    case DualMonitorSettings::Preview::Flash:
        // No player for Flash movies on this till.
        stopPreview();
        PcmsMsg(m_terminal,
                DualMonitorSettings::previewErrorText(
                    QCoreApplication::translate("TfmDualENV", "Tệp Flash (.swf) không phát được trên máy này.")),
                MsgKind::Ok);
        return;
    case DualMonitorSettings::Preview::Picture:
        stopPreview();
        // The picture is fitted inside 320x240 keeping its proportions, so a 640x360 picture shows
        // at 320x180.
        Image3->setPixmap(QPixmap(file).scaled(PreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    case DualMonitorSettings::Preview::Movie:
        break;
    }
    // Clearing the picture keeps a stale image out of the stack behind the movie. The player and
    // video widget are created once, on the first movie. Any later playback error stops the
    // preview and shows the message.
    Image3->clear();
    if (!m_player) {
        m_video = new QVideoWidget(Panel1);
        m_video->setObjectName(QStringLiteral("Preview"));
        m_video->setGeometry(QRect(QPoint(0, 0), PreviewSize));
        m_player = new QMediaPlayer(this);
        m_player->setVideoOutput(m_video);
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &error) {
            stopPreview();
            PcmsMsg(m_terminal, DualMonitorSettings::previewErrorText(error), MsgKind::Ok);
        });
    }
    // Raised over Image3 in the stacked panel; each preview sets a new source and plays it from
    // the start.
    m_video->show();
    m_video->raise();
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}
