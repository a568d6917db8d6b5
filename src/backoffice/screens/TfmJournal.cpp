#include "backoffice/screens/TfmJournal.h"

#include "backoffice/JournalStore.h"
#include "core/Database.h"
#include "core/Terminal.h"
#include "core/TextFormat.h"
#include "ui/Cursor.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmJournal::TfmJournal(Terminal &terminal, QWidget *parent) : TouchDialog(parent), m_terminal(terminal)
{
    setObjectName(QStringLiteral("TfmJournal"));
    auto *caption = new QLabel(QCoreApplication::translate("TfmJournal", "Nhật ký chủ cửa hàng"), this);
    QFont bold = caption->font();
    bold.setPointSize(16);
    bold.setBold(true);
    caption->setFont(bold);

    const QDate day = QDate::fromString(terminal.day.SaleOrigin, QStringLiteral("yyyyMMdd"));
    auto makeDate = [this, &day](const char *name) {
        auto *edit = new QDateEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        edit->setDate(day.isValid() ? day : QDate::currentDate());
        edit->setMinimumSize(180, 44);
        return edit;
    };
    DT1 = makeDate("DT1");
    DT2 = makeDate("DT2");
    sbSearch = touchButton(QStringLiteral("sbSearch"), QCoreApplication::translate("TfmJournal", "Xem"));
    SpeedButton1 = touchButton(QStringLiteral("SpeedButton1"), QCoreApplication::translate("TfmJournal", "Đóng"));
    connect(sbSearch, &QPushButton::clicked, this, &TfmJournal::sbSearchClick);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        SetCurpos();
        accept();
    });

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels({QCoreApplication::translate("TfmJournal", "Ngày"), QCoreApplication::translate("TfmJournal", "Giờ"),
                         QCoreApplication::translate("TfmJournal", "Máy"), QCoreApplication::translate("TfmJournal", "Nhân viên"),
                         QCoreApplication::translate("TfmJournal", "Loại"), QCoreApplication::translate("TfmJournal", "Nội dung"),
                         QCoreApplication::translate("TfmJournal", "Số tiền"), QCoreApplication::translate("TfmJournal", "Trước"),
                         QCoreApplication::translate("TfmJournal", "Sau")});
    LV->setColumnWidth(0, 100);
    LV->setColumnWidth(1, 70);
    LV->setColumnWidth(2, 50);
    LV->setColumnWidth(3, 90);
    LV->setColumnWidth(4, 150);
    LV->setColumnWidth(5, 250);
    LV->setColumnWidth(6, 110);
    lMsg = new QLabel(this);
    lMsg->setObjectName(QStringLiteral("lMsg"));
    lMsg->setMinimumHeight(30);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QCoreApplication::translate("TfmJournal", "Từ ngày"), this));
    bar->addWidget(DT1);
    bar->addWidget(new QLabel(QCoreApplication::translate("TfmJournal", "Đến ngày"), this));
    bar->addWidget(DT2);
    bar->addWidget(sbSearch);
    bar->addStretch();
    bar->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(bar);
    layout->addWidget(LV, 1);
    layout->addWidget(lMsg);
    resize(1010, 740);
    sbSearchClick();
}

void TfmJournal::sbSearchClick()
{
    SetCurpos();
    const QString from = DT1->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = DT2->date().toString(QStringLiteral("yyyyMMdd"));
    LV->clear();
    const StoreResult<QList<JournalEntry>> rows = JournalStore(m_terminal.db->handle()).between(from, to);
    if (!rows) {
        lMsg->setText(QCoreApplication::translate("TfmJournal", "Có bất kỳ lỗi : ") + rows.error());
        return;
    }
    const QString dateMask = QStringLiteral("@@@@-@@-@@");
    for (const JournalEntry &row : *rows) {
        auto *item = new QTreeWidgetItem(
            LV, {InMask(row.JDate, dateMask), row.JTime.left(2) + QLatin1Char(':') + row.JTime.mid(2, 2),
                 QString::number(row.PosNo), row.UserID, JournalKind::text(row.Kind), row.What,
                 row.Amount ? FormatAmount(row.Amount) : QString(), row.Before, row.After});
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    }
    lMsg->setText(QCoreApplication::translate("TfmJournal", "Số dòng: ") + QString::number(rows->size()));
}
