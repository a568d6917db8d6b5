#pragma once

#include "printing/ReportDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

// One row handed to a list report: a caption (a group heading when it is
// set) and its text fields.
struct ListReportItem
{
    QString caption;
    QStringList texts;
};

// A list report of the back office: a title band with the title, a subtitle,
// the date and the column headings, then one 18-pixel detail band per item
// of the list handed over. The three forms differ in their columns.
class ListReportForm
{
public:
    virtual ~ListReportForm() = default;

    QList<ListReportItem> LV;
    QString Title;
    QString sDT;
    QString sTitle;
    QString T1;
    QString T2;
    QString T3;
    // Page height set by the caller; 0 fits the page to the list.
    int reportHeight = 0;

    ReportDocument document() const;

protected:
    struct Column
    {
        QString name;     // the heading label's component name
        qreal left = 0;
        qreal width = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    // The columns of the form, left to right.
    virtual QList<Column> columns() const = 0;
    // The headings of the columns.
    virtual QStringList headings() const = 0;
    // The texts of one item in the columns (fewer leave the rest empty).
    virtual QStringList detail(const ListReportItem &item) const = 0;

    // Text field `index` of the item; empty when it has none such.
    static QString field(const ListReportItem &item, int index);
};
