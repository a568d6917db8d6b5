#pragma once

#include "masterdata/MenuLayout.h"
#include "ui/TouchDialog.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;
struct Terminal;

// The menu layout screen: a miniature of the order screen's menu pad (group
// buttons sbG1 .. sbG9 over the swatches shG01 .. shG09, menu buttons sbM01 ..
// sbM25 over shM01 .. shM25, paged by sbLeft/sbRight and sbOleft/sbORight)
// beside the product list LV with its class filter ComboBox1, the group name
// ComboBox4, the colour choice and the buttons that write groups and buttons.
class TfmProdLayer : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfmProdLayer(Terminal &terminal, QWidget *parent = nullptr);

    MenuLayout &logic() { return m_logic; }

    QList<QPushButton *> groupButtons;  // sbG1 .. sbG9
    QList<QFrame *> groupSwatches;      // shG01 .. shG09
    QList<QPushButton *> menuButtons;   // sbM01 .. sbM25
    QList<QFrame *> menuSwatches;       // shM01 .. shM25
    QPushButton *sbLeft;
    QPushButton *sbRight;
    QWidget *pGRLayer;                  // the menu page buttons
    QPushButton *sbOleft;
    QPushButton *sbORight;
    QLabel *lPage;                      // "group n · page p"
    QComboBox *ComboBox1;               // product class filter
    QTreeWidget *LV;                    // products: code, name, price
    QComboBox *ComboBox4;               // group name
    QPushButton *SpeedButton1;          // the swatches set the text colour
    QPushButton *SpeedButton2;          // ... the background colour
    QList<QPushButton *> colourSwatches; // Shape15 .. Shape18
    QPushButton *Shape20;               // any colour
    QLabel *Label6;                     // sample of the chosen text colour
    QFrame *Shape41;                    // sample of the chosen background
    QPushButton *SpeedButton12;         // save group
    QPushButton *SpeedButton13;         // delete group
    QPushButton *SpeedButton4;          // group colours
    QPushButton *SpeedButton14;         // place product
    QPushButton *SpeedButton15;         // clear button
    QPushButton *SpeedButton5;          // button colours
    QCheckBox *CheckBox1;               // "PAGE"
    QPushButton *SpeedButton6;          // save the option and close

public slots:
    void sbGClick(int position);
    void sbMClick(int position);
    void sbLeftClick();
    void sbRightClick();
    void sbOleftClick();
    void sbORightClick();
    void ComboBox1Change();
    void LVClick();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton4Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void CheckBox1Click();
    void colourClick(unsigned rgb);
    void Shape20Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showProducts();
    void showGroups();
    void showButtons();
    void showColours();
    void showAll();

    Terminal &m_terminal;
    MenuLayout m_logic;
};
