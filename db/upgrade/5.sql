-- Version 4 -> 5: RECEIPTDUE, stored sales whose receipt has not printed yet.
--
-- The sale writes the row of its bill in the transaction that stores the
-- bill when a receipt is to print (ReceiptPrn), and the till removes it once
-- the receipt is done (printed, or declined by the cashier). A row still
-- there when the till starts is a sale whose receipt a crash cut off.
CREATE TABLE RECEIPTDUE (
    POSNO       INTEGER NOT NULL,
    MJDT        VARCHAR(8) NOT NULL,
    PSEQ        INTEGER NOT NULL,
    PRIMARY KEY (POSNO, MJDT, PSEQ)
);
