#pragma once

#include <QString>

// A row of the menu groups (the group buttons of the menu pad).
struct MenuGroupRow
{
    int number = 0;    // iSeq: the group's number and position on the pad
    QString name;      // GubunNm
    QString fontColor; // stored colour texts
    QString backColor;
};

// A row of the menu buttons: the product placed on one button of a group.
struct MenuButtonRow
{
    int menuNo = 0; // button number within the group, 1 .. 250
    QString stockCode;
    QString stockName; // the name when it was placed
    qint64 amount = 0; // the price when it was placed
    QString fontColor;
    QString backColor;
};

// A product that can be placed on a button.
struct LayoutProduct
{
    QString code;
    QString name;
    QString price; // as read; the placing takes it as a whole number
};

// A product class of the list's filter.
struct LayoutCategory
{
    QString code;
    QString name;
};
