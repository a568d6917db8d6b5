/*
 * Gathers every text a widget tree shows or can show into one flat list, so whole screens can be
 * checked for language. shownTexts reads the root and then every descendant through addWidget,
 * which takes window titles, tool tips and one kind-specific text per widget. Item views pass
 * their model to addModel, which walks headers and cells depth first. Empty strings are dropped
 * only once, at the end, so the helpers append without checking.
 */
#include "ui/ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

namespace {

// Horizontal headers are read once, at the top level only; then each row's cells go left to right,
// descending into children only from column 0. A row with first cell "A", a child "A1" and second
// cell "x" yields A, A1, x.
void addModel(const QAbstractItemModel *model, QStringList &texts, const QModelIndex &parent = {})
{
    if (!model)
        return;
    const int rows = model->rowCount(parent);
    const int columns = model->columnCount(parent);
    if (!parent.isValid()) {
        for (int c = 0; c < columns; ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c, parent);
            texts << model->data(index).toString();
            if (c == 0 && model->hasChildren(index))
                addModel(model, texts, index);
        }
    }
}

void addWidget(const QWidget *w, QStringList &texts)
{
    if (w->isWindow())
        texts << w->windowTitle();
    if (!w->toolTip().isEmpty())
        texts << w->toolTip();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        texts << label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        texts << button->text();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        texts << edit->placeholderText();
    else if (const auto *group = qobject_cast<const QGroupBox *>(w))
        texts << group->title();
    else if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
        // Header views are item views of their own: their model is the
        // view's, read once through the view.
        if (!qobject_cast<const QHeaderView *>(w))
            addModel(view->model(), texts);
    }
}

}

QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    if (!root)
        return texts;
    addWidget(root, texts);
    // findChildren searches recursively, so nested pages and hidden widgets are included; the root
    // is not among its own children, which is why it is added above.
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (const QWidget *child : children)
        addWidget(child, texts);
    // Drops every empty entry, such as absent tool tips or cells without text; duplicates stay.
    texts.removeAll(QString());
    return texts;
}

QStringList shownTextsOfAllWindows()
{
    QStringList texts;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    // QApplication lists all top-level widgets, shown or hidden, and each contributes its own
    // tree.
    for (const QWidget *window : windows)
        texts << shownTexts(window);
    return texts;
}

bool containsHangul(const QString &text)
{
    // Each UTF-16 code unit is tested alone, so a character stored as a surrogate pair never
    // matches.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // The three ranges are the Unicode blocks for precomposed Hangul syllables, Hangul Jamo
        // and Hangul Compatibility Jamo.
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F))
            return true;
    }
    return false;
}
