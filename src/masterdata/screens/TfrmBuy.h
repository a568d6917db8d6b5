#pragma once

#include "masterdata/ProductMaintenance.h"
#include "masterdata/SerialLabelPrinter.h"
#include "ui/TouchDialog.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class ProductListModel;
struct Terminal;

// The product screen: the product list with its search, the product panel
// (pnlStock) to add and change products, the category panel (pnlGoo) and the
// price label panel (Panel1). The list reads its rows as it scrolls; searching
// runs as the text is typed.
class TfrmBuy : public TouchDialog
{
    Q_OBJECT

public:
    explicit TfrmBuy(Terminal &terminal, QWidget *parent = nullptr);

    ProductMaintenance &logic() { return m_logic; }
    ProductListModel *model() const { return m_model; }
    // The file the last price label went to when printed as PDF.
    QString lastLabelFile() const { return m_lastLabelFile; }

    QLineEdit *Edit1;          // search text
    QPushButton *SpeedButton1; // search
    QTableView *LV;            // products
    QPushButton *SpeedButton2; // new product (F3)
    QPushButton *SpeedButton5; // open the chosen product
    QPushButton *SpeedButton9; // delete the chosen product
    QPushButton *SpeedButton6; // new category
    QPushButton *SpeedButton4; // on-screen menu layout
    QPushButton *SpeedButton12; // label panel on/off
    QPushButton *SpeedButton10; // close
    QLabel *lMsg;

    QFrame *pnlStock;
    QLineEdit *Edit9;       // code
    QLineEdit *Edit8;       // name
    QLineEdit *Edit2;       // second name / alternative barcode
    QLineEdit *Edit25;      // standard
    QLineEdit *Edit24;      // unit
    QLineEdit *txtBuyDanga; // purchase price
    QLineEdit *Edit11;      // sale price
    QLineEdit *Edit12;      // current cost
    QComboBox *ComboBox8;   // kitchen printer
    QComboBox *ComboBox2;   // category
    QComboBox *ComboBox7;   // tax kind
    QComboBox *ComboBox1;   // set
    QPushButton *BitBtn9;   // save (F5)
    QPushButton *BitBtn10;  // cancel
    QPushButton *sbNextCode; // next free code (F7)

    QFrame *pnlGoo;
    QLineEdit *Edit7;       // category code
    QLineEdit *Edit6;       // name
    QLineEdit *Edit16;      // second name
    QComboBox *ComboBox6;   // third name
    QPushButton *BitBtn5;   // save
    QPushButton *BitBtn8;   // cancel

    QFrame *Panel1;
    QSpinBox *se;               // number of labels
    QComboBox *ComComboBox1;    // label printer port, or PDF
    QCheckBox *CheckBox1;       // barcode from the second name
    QPushButton *BitBtn1;       // print

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton5Click();
    void SpeedButton9Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton12Click();
    void SpeedButton10Click();
    void Edit9Enter();
    void NextCode();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn5Click();
    void BitBtn8Click();
    void BitBtn1Click();
    void ComComboBox1Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shows the products matching the search text.
    void search();
    // A touch-sized entry field of one of the panels.
    QLineEdit *fieldEdit(QWidget *panel, const char *name, int maxLength);
    void buildProductPanel();
    void buildCategoryPanel();
    void buildLabelPanel();
    void readEntry();
    void showEntry();
    void showChoices();
    void showPanel(QFrame *panel, bool shown);
    void placePanels();
    void showMessage();
    std::optional<Product> chosenProduct() const;
    void moveFocus(QWidget *from, int step);
    QString labelPdfFolder() const;

    Terminal &m_terminal;
    ProductMaintenance m_logic;
    ProductListModel *m_model;
    SerialLabelPrinter m_labelPrinter;
    QWidget *m_main;
    QList<QWidget *> m_stockFields; // pnlStock's fields in Enter order
    QString m_lastLabelFile;
};
