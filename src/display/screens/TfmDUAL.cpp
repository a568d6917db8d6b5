#include "display/screens/TfmDUAL.h"

#include "core/TextFormat.h"
#include "core/Terminal.h"
#include "display/DisplayPlacement.h"
#include "display/MediaRotation.h"
#include "order/OrderLines.h"
#include "session/OrderSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {
const int MediaStepMs = 10000;
const int ScrollStepMs = 200;
// The window is redrawn a moment after the order changed, never inside the
// touch: the order screen answers first, and however fast the cashier
// touches, the customer's window is drawn at most 20 times a second.
const int RefreshDelayMs = 50;
// A movie that has not started playing by then is taken for unplayable: a
// platform without a working decoder says nothing at all.
const int MovieStartMs = 5000;

// A text set only when it differs: an unchanged row or amount is not redrawn.
void setText(QTreeWidgetItem *item, int column, const QString &text)
{
    if (item->text(column) != text)
        item->setText(column, text);
}

void setLabel(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

QFont pixelFont(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}

TfmDUAL::TfmDUAL(Terminal &terminal, OrderSession &session, QWidget *parent)
    : QWidget(parent), m_terminal(terminal), m_session(session)
{
    setObjectName(QStringLiteral("fmDUAL"));
    // The customer's window never takes the focus from the till's screens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QCoreApplication::translate("TfmDUAL", "Màn hình khách hàng"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(800, 600);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    outer->addLayout(top, 1);

    // The amount panel, shown from the first line of an order to the end of its payment.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(240);
    auto *amounts = new QVBoxLayout(Panel1);
    amounts->setContentsMargins(6, 6, 4, 6);
    lSaleTotal = amountRow(Panel1, QStringLiteral("lSaleTotal"), QCoreApplication::translate("TfmDUAL", "Tổng cộng"), 24);
    lSale = amountRow(Panel1, QStringLiteral("lSale"), QCoreApplication::translate("TfmDUAL", "Giảm giá"), 24);
    lAccept = amountRow(Panel1, QStringLiteral("lAccept"), QCoreApplication::translate("TfmDUAL", "Phải trả"), 32);
    lCash = amountRow(Panel1, QStringLiteral("lCash"), QCoreApplication::translate("TfmDUAL", "Tiền mặt"), 24);
    lCredit = amountRow(Panel1, QStringLiteral("lCredit"), QCoreApplication::translate("TfmDUAL", "Thẻ"), 24);
    lGift = amountRow(Panel1, QStringLiteral("lGift"), QCoreApplication::translate("TfmDUAL", "Phiếu quà tặng"), 24);
    lRecv = amountRow(Panel1, QStringLiteral("lRecv"), QCoreApplication::translate("TfmDUAL", "Tiền thối lại"), 32);
    LV = new QTreeWidget(Panel1);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setFont(pixelFont(16));
    LV->setRootIsDecorated(false);
    LV->setFocusPolicy(Qt::NoFocus);
    LV->setHeaderLabels({QCoreApplication::translate("TfmDUAL", "Tên sản phẩm"), QCoreApplication::translate("TfmDUAL", "Số"),
                         QCoreApplication::translate("TfmDUAL", "Số tiền")});
    LV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The amounts are read whole; the name gives way.
    LV->header()->setStretchLastSection(false);
    LV->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    LV->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    LV->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    amounts->addWidget(LV, 1);
    top->addWidget(Panel1);

    // The media area: a picture in turn, or the shop's name when there is none.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *media = new QVBoxLayout(Panel2);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(1, 1);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    media->addWidget(Image1, 1);
    m_video = new QVideoWidget(Panel2);
    m_video->setObjectName(QStringLiteral("Movie"));
    m_video->hide();
    media->addWidget(m_video, 1);
    lShopName = new QLabel(m_terminal.settings.GmzName, Panel2);
    lShopName->setObjectName(QStringLiteral("GmzName"));
    lShopName->setAlignment(Qt::AlignCenter);
    lShopName->setWordWrap(true);
    lShopName->setFont(pixelFont(40, true));
    media->addWidget(lShopName, 1);
    top->addWidget(Panel2, 1);

    // The running text along the bottom.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(40);
    Label1 = new QLabel(m_terminal.settings.DualDisplayText, Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(pixelFont(21, true));
    Label1->adjustSize();
    Label1->move(736, 8);
    outer->addWidget(Panel3);

    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshDelayMs);
    connect(&m_refresh, &QTimer::timeout, this, &TfmDUAL::refresh);
    OrderLines &order = m_session.order();
    connect(&order, &OrderLines::linesReset, this, &TfmDUAL::scheduleRefresh);
    connect(&order, &OrderLines::lineInserted, this, &TfmDUAL::scheduleRefresh);
    connect(&order, &OrderLines::lineRemoved, this, &TfmDUAL::scheduleRefresh);
    connect(&order, &OrderLines::lineChanged, this, &TfmDUAL::scheduleRefresh);
    connect(&order, &OrderLines::totalsChanged, this, &TfmDUAL::scheduleRefresh);
    connect(&m_session, &OrderSession::customerDisplayDue, this, &TfmDUAL::scheduleRefresh);

    m_rotation.setSingleShot(true);
    m_rotation.setInterval(MediaStepMs);
    connect(&m_rotation, &QTimer::timeout, this, &TfmDUAL::showNextMedia);
    m_movieStart.setSingleShot(true);
    m_movieStart.setInterval(MovieStartMs);
    connect(&m_movieStart, &QTimer::timeout, this,
            [this] { movieFailed(QStringLiteral("it did not start playing")); });
    m_scroll.setInterval(ScrollStepMs);
    connect(&m_scroll, &QTimer::timeout, this, [this] {
        int left = Label1->x() - 10;
        if (left + Label1->width() < 0)
            left = 736;
        Label1->move(left, Label1->y());
    });

    // Screens plugged in or out while the till runs.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *) { placeOnScreen(); });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen *) {
        // Qt drops the removed screen after this signal: place once it is gone.
        QTimer::singleShot(0, this, &TfmDUAL::placeOnScreen);
    });
    applySettings();
    refresh();
}

TfmDUAL::~TfmDUAL() = default;

QLabel *TfmDUAL::amountRow(QWidget *panel, const QString &name, const QString &caption, int pixels)
{
    auto *row = new QHBoxLayout;
    auto *title = new QLabel(caption, panel);
    title->setFont(pixelFont(16));
    auto *value = new QLabel(QStringLiteral("0"), panel);
    value->setObjectName(name);
    value->setFont(pixelFont(pixels, true));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(title);
    row->addWidget(value, 1);
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(row);
    return value;
}

void TfmDUAL::placeOnScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList names;
    for (QScreen *screen : screens)
        names.append(screen->name());
    // The till's own screen is the one its main window takes at the corner
    // (0,0); Qt's primary screen when no screen is there.
    QScreen *till = QGuiApplication::screenAt(QPoint(0, 0));
    if (!till)
        till = QGuiApplication::primaryScreen();
    const int index = DisplayPlacement::screenIndex(names, int(screens.indexOf(till)), m_screenName);
    // Changing the window flags hides a shown window: it is shown again.
    const bool wasVisible = isVisible();
    if (index < 0) {
        // One screen: an ordinary window the staff can move aside.
        setWindowFlags(Qt::Window | Qt::WindowDoesNotAcceptFocus);
        if (!screens.isEmpty())
            setScreen(screens.first());
    } else {
        QScreen *target = screens.at(index);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setScreen(target);
        setGeometry(target->geometry());
    }
    if (wasVisible)
        show();
}

void TfmDUAL::applySettings()
{
    const Settings &settings = m_terminal.settings;
    lShopName->setText(settings.GmzName);
    Label1->setText(settings.DualDisplayText);
    Label1->adjustSize();
    if (Label1->text().isEmpty())
        m_scroll.stop();
    else if (!m_scroll.isActive())
        m_scroll.start();
    m_screenName = settings.DualScreenName;
    placeOnScreen();
    loadMedia();
}

void TfmDUAL::loadMedia()
{
    // Files 1 to 4 take turns with the pictures of the DownLoad folder (the
    // slide show, made when missing); file 5 is shown while the customer pays.
    QStringList files;
    for (int i = 1; i <= 4; ++i)
        files.append(m_terminal.settings.DualDisplayFiles[i]);
    if (!m_terminal.settings.PG_PATH.isEmpty()) {
        const QDir slides(m_terminal.settings.PG_PATH + QStringLiteral("/DownLoad"));
        if (slides.exists() || QDir().mkpath(slides.path())) {
            for (const QString &name : slides.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
                files.append(slides.filePath(name));
        }
    }
    stopMovie();
    m_rotation.stop();
    m_media = std::make_unique<MediaRotation>(files, *m_terminal.log);
    m_paymentMedia = std::make_unique<MediaRotation>(QStringList {m_terminal.settings.DualDisplayFiles[5]},
                                                     *m_terminal.log);
    showNextMedia();
}

void TfmDUAL::showNextMedia()
{
    stopMovie();
    m_rotation.stop();
    MediaRotation &media = m_showingPaymentMedia && !m_paymentMedia->isEmpty() ? *m_paymentMedia : *m_media;
    const MediaRotation::Item item = media.next();
    m_current = item.file;
    if (item.file.isEmpty()) {
        // Nothing to show: a clean idle screen with the shop's name.
        Image1->clear();
        Image1->hide();
        lShopName->show();
        return;
    }
    lShopName->hide();
    if (item.kind == MediaRotation::Kind::Movie) {
        playMovie(item.file);
        return;
    }
    const QPixmap picture(item.file);
    if (picture.isNull()) {
        // Readable when the rotation was made, gone since.
        dropMedia(item.file, QStringLiteral("not a readable picture"));
        QTimer::singleShot(0, this, &TfmDUAL::showNextMedia);
        return;
    }
    Image1->setPixmap(picture.scaled(QSize(558, 558), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->show();
    // A single picture stays; several take turns.
    if (media.size() > 1)
        m_rotation.start();
}

void TfmDUAL::playMovie(const QString &file)
{
    if (m_terminal.settings.WEBinVisible) {
        dropMedia(file, QStringLiteral("the movie player is kept hidden (WEBinVisible)"));
        QTimer::singleShot(0, this, &TfmDUAL::showNextMedia);
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setVideoOutput(m_video);
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &text) { movieFailed(text); });
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (!m_movieOn)
                return;
            switch (status) {
            case QMediaPlayer::InvalidMedia:
                movieFailed(QStringLiteral("the player cannot play it"));
                break;
            case QMediaPlayer::BufferingMedia:
            case QMediaPlayer::BufferedMedia:
                m_movieStart.stop(); // it plays
                break;
            case QMediaPlayer::EndOfMedia:
                // Played to its end: the next file (a single movie plays again).
                QTimer::singleShot(0, this, &TfmDUAL::showNextMedia);
                break;
            default:
                break;
            }
        });
    }
    Image1->hide();
    m_video->show();
    m_movieOn = true;
    m_movieStart.start();
    m_player->setLoops(1);
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

void TfmDUAL::stopMovie()
{
    m_movieOn = false;
    m_movieStart.stop();
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_video->hide();
}

void TfmDUAL::dropMedia(const QString &file, const QString &reason)
{
    m_media->drop(file, reason);
    m_paymentMedia->drop(file, reason);
}

void TfmDUAL::showPaymentMedia(bool on)
{
    if (on == m_showingPaymentMedia || m_paymentMedia->isEmpty())
        return;
    m_showingPaymentMedia = on;
    showNextMedia();
}

void TfmDUAL::movieFailed(const QString &reason)
{
    const QString file = m_current;
    if (!m_movieOn || file.isEmpty())
        return;
    m_current.clear();
    stopMovie();
    dropMedia(file, reason.isEmpty() ? QStringLiteral("the player cannot play it") : reason);
    // Not from inside the player's own signal.
    QTimer::singleShot(0, this, &TfmDUAL::showNextMedia);
}

void TfmDUAL::scheduleRefresh()
{
    if (!m_refresh.isActive())
        m_refresh.start();
}

void TfmDUAL::setAmounts(qint64 saleTotal, qint64 sale, qint64 accept)
{
    setLabel(lSaleTotal, FormatAmount(saleTotal));
    setLabel(lSale, sale != 0 ? QStringLiteral("-") + FormatAmount(sale) : QStringLiteral("0"));
    setLabel(lAccept, FormatAmount(accept));
}

void TfmDUAL::refreshNow()
{
    m_refresh.stop();
    refresh();
}

void TfmDUAL::refresh()
{
    // During the payment the panel keeps the settled order: the sale empties
    // the order while the change is still shown.
    if (m_paying)
        return;
    const OrderLines &order = m_session.order();
    // The rows are kept and given new texts: a touch changes one or two of them.
    const int count = order.count();
    while (LV->topLevelItemCount() > count)
        delete LV->takeTopLevelItem(LV->topLevelItemCount() - 1);
    for (int row = 0; row < count; ++row) {
        const OrderLine &line = order.line(row);
        QTreeWidgetItem *item = LV->topLevelItem(row);
        if (!item) {
            item = new QTreeWidgetItem(LV);
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        }
        setText(item, 0, line.caption);
        setText(item, 1, QString::number(line.Qty));
        setText(item, 2, FormatAmount(line.Amount));
    }
    const OrderTotals &totals = order.totals();
    setAmounts(totals.SaleTotal, totals.SaleAmt, totals.Accept);
    for (QLabel *amount : {lCash, lCredit, lGift, lRecv})
        setLabel(amount, QStringLiteral("0"));
    // Between orders the whole window is the idle screen.
    Panel1->setVisible(order.count() > 0);
}

void TfmDUAL::DualDisplay(const QString &tenderWord)
{
    refresh();
    m_paying = true;
    Panel1->setVisible(true);
    const QString accept = lAccept->text();
    const QString zero = QStringLiteral("0");
    lCash->setText(tenderWord.contains(QStringLiteral("tiền")) ? accept : zero);
    lCredit->setText(tenderWord.contains(QStringLiteral("thẻ")) ? accept : zero);
    showPaymentMedia(true);
}

void TfmDUAL::DualDisplay2(const QString &received, const QString &change)
{
    m_paying = true;
    Panel1->setVisible(true);
    lCash->setText(received);
    lRecv->setText(NoComma(change) > 0 ? change : QStringLiteral("0"));
}

void TfmDUAL::DualClear()
{
    m_paying = false;
    showPaymentMedia(false);
    // The payment ends before the sold order leaves the screen: the window is
    // drawn once that is done, so the sold lines do not come back.
    scheduleRefresh();
}

void TfmDUAL::DualHide()
{
    DualClear();
}
