#pragma once

#include "printing/BillPrinter.h"
#include "printing/PrintLine.h"

class OrderLines;
struct OrderLine;

// The lines of the order on the main screen as the printouts read them.
PrintLine printLineOf(const OrderLine &line);

// The bill of the order being edited: its lines in list order, the discount
// total and the amount to pay.
BillOrder billOrderOf(const OrderLines &order);
