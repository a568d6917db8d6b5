#pragma once

#include "printing/BillPrinter.h"
#include "printing/PrintLine.h"
#include "order/WholeOrderDiscount.h"

class OrderLines;
struct OrderLine;

// The lines of the order on the main screen as the printouts read them.
PrintLine printLineOf(const OrderLine &line);

// The bill of the order being edited: its lines in list order, the discount
// total and the amount to pay.
// `discounts` are the table's whole-order discounts (LV3).
BillOrder billOrderOf(const OrderLines &order, const QList<WholeOrderDiscount> &discounts = {});
