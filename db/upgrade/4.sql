-- Version 3 -> 4: KITCHENQUEUE, the kitchen's print queue.
--
-- The kitchen's print queue: one row for every stored order line, cancelled
-- or reduced stored line, and kitchen reprint that a kitchen printer has to
-- print. The table save writes the rows in the transaction that stores the
-- lines, so what is stored is always queued; a delivery claims rows in a
-- short transaction (STATE 1, CLAIMPOS = the terminal), prints them and marks
-- them printed (STATE 2). A claimed row that was never marked may have
-- printed before a crash: it is printed again with DOUBTFUL set, as "<in lại>".
CREATE TABLE KITCHENQUEUE (
    ISEQ        INTEGER NOT NULL PRIMARY KEY,
    BATCH       INTEGER NOT NULL,   -- one save; a ticket is a batch's rows of one printer and kind
    KIND        VARCHAR(1) NOT NULL, -- 'O' ordered, 'C' cancelled, 'R' reprint
    KITPRN      INTEGER NOT NULL,   -- kitchen printer 1..12
    POSNO       INTEGER,            -- terminal that stored the lines
    TABLENO     INTEGER,
    ORDNO       VARCHAR(20),        -- order number of the table
    STOCKCODE   VARCHAR(40),
    STOCKNAME   VARCHAR(100),       -- the line's caption
    QTY         INTEGER,
    SCALEMARK   VARCHAR(20),
    AMOUNT      VARCHAR(20),        -- as the order list shows it
    TAKEAWAY    SMALLINT,
    SMANNM      VARCHAR(40),        -- the order taker's name
    STOREDAT    VARCHAR(20),        -- YYYYMMDDHHNNSS
    STATE       SMALLINT DEFAULT 0 NOT NULL, -- 0 waiting, 1 claimed, 2 printed
    DOUBTFUL    SMALLINT DEFAULT 0 NOT NULL, -- claimed before and never marked
    CLAIMPOS    INTEGER,
    CLAIMEDAT   VARCHAR(20),
    PRINTEDAT   VARCHAR(20)
);
CREATE INDEX IX_KITCHENQUEUE_STATE ON KITCHENQUEUE (STATE, KITPRN);
CREATE SEQUENCE GEN_KITCHENQUEUE_ISEQ;
CREATE SEQUENCE GEN_KITCHENQUEUE_BATCH;
