#include "orderscreen/OrderNameDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>

namespace {

// Room the item style leaves around the text: its padding left and right,
// above and below.
constexpr int TextPaddingX = 8;
constexpr int TextPaddingY = 6;

} // namespace

OrderNameDelegate::OrderNameDelegate(QTreeView *view, int nameColumn, int rowHeight)
    : QStyledItemDelegate(view), m_view(view), m_nameColumn(nameColumn), m_rowHeight(rowHeight)
{
}

void OrderNameDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == m_nameColumn)
        option->features |= QStyleOptionViewItem::WrapText;
}

QSize OrderNameDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    int height = m_rowHeight;
    if (index.column() == m_nameColumn) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const int width = m_view->header()->sectionSize(m_nameColumn) - TextPaddingX;
        if (width > 0) {
            const QFontMetrics metrics(opt.font);
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, width, metrics.lineSpacing() * 10), Qt::TextWordWrap, opt.text);
            // The text's height is a whole number of lines give or take a pixel.
            const int lines = qBound(1, qRound(double(needed.height()) / metrics.lineSpacing()), MaxNameLines);
            if (lines > 1)
                height = qMax(height, lines * metrics.lineSpacing() + TextPaddingY);
        }
    }
    size.setHeight(height);
    return size;
}
