-- Tables of the till's shop database (Firebird 3, default character set UTF8).
--
-- Conventions:
--   * Text is VARCHAR; with UTF8 a VARCHAR(n) holds n characters, more than
--     the byte limits the screens cut their texts to.
--   * Dates are text YYYYMMDD (VARCHAR(8)), times HHNNSS (VARCHAR(6)) or HHNN
--     (VARCHAR(4)), stamps YYYYMMDDHHNNSS (VARCHAR(20), room for a dashed form).
--   * Money is whole dong in BIGINT (the Qt driver reads NUMERIC through double).
--   * Flag columns are short text: CanGB '1' = cancelled or deleted; the sale
--     tables hold Vietnamese words (sale, cancelled, cash, card, ...).
--   * The sale tables and their history copies are read and copied by column
--     position: never reorder their columns.
--   * Keys only where a duplicate would be a fault no screen can cause; the rest
--     are plain indexes for the lookups the screens make.

------------------------------------------------------------------ core ------

-- State of the business day, one row per terminal (or one for the shop).
CREATE TABLE TIMEORIGIN (
    POSNO       INTEGER,
    GMZ         VARCHAR(20),
    OPENDAY     VARCHAR(8),
    CLOSEDAY    VARCHAR(8)
);

-- Order-number counter, one row per business date. Inserted without a column
-- list: SALEDT, ISEQ.
CREATE TABLE HORDNO (
    SALEDT      VARCHAR(8) NOT NULL,
    ISEQ        INTEGER,
    CONSTRAINT PK_HORDNO PRIMARY KEY (SALEDT)
);

-- Opening float entries.
CREATE TABLE READYAMT (
    ISEQ        INTEGER,
    INPUTDT     VARCHAR(8),
    INPUTTM     VARCHAR(4),
    POSNO       INTEGER,
    USERID      VARCHAR(20),
    SMAN        VARCHAR(20),
    AMOUNT      BIGINT,
    SALEDT      VARCHAR(8),
    CANGB       VARCHAR(20),
    CANDT       VARCHAR(8),
    CMAN        VARCHAR(20)
);
-- One ISEQ per float (version 2 made it unique).
CREATE UNIQUE DESCENDING INDEX UQ_READYAMT_ISEQ ON READYAMT (ISEQ);
CREATE INDEX IX_READYAMT_DAY ON READYAMT (SALEDT, POSNO);

-- Staff. SIGUB 'A' marks the separate staff list; lookups filter
-- SIGUB <> 'A', which a NULL would fail, hence the default.
CREATE TABLE HSTAFF (
    USERNO      INTEGER,
    USERID      VARCHAR(20),
    USERNAME    VARCHAR(100),
    PWD         VARCHAR(120),       -- salted hash "pbkdf2$..." (older rows: the password itself)
    LVL         INTEGER,
    CARDNO      VARCHAR(40),
    SIGUB       VARCHAR(20) DEFAULT '0',
    GUBGB       VARCHAR(20),
    GUBYU       VARCHAR(40),
    SHOUR       VARCHAR(10),
    SMIN        VARCHAR(10),
    EHOUR       VARCHAR(10),
    EMIN        VARCHAR(10),
    CANGB       VARCHAR(20),
    CANDT       VARCHAR(8),
    CANMAN      VARCHAR(20),
    UPDT        VARCHAR(20),
    CONSTRAINT UQ_HSTAFF_USERID UNIQUE (USERID)
);
CREATE INDEX IX_HSTAFF_CARDNO ON HSTAFF (CARDNO);

-- Privilege levels: comma-terminated lists of function codes.
CREATE TABLE AUTHORITY (
    ISEQ        INTEGER NOT NULL,
    AU_SCREENID VARCHAR(2000),
    CONSTRAINT PK_AUTHORITY PRIMARY KEY (ISEQ)
);

-- Staff attendance by card.
CREATE TABLE HWORK (
    USERID      VARCHAR(20),
    WDT         VARCHAR(8),
    WSDT        VARCHAR(20),
    WEDT        VARCHAR(20),
    WGB         VARCHAR(20),
    WHOUR       INTEGER,
    WMIN        INTEGER
);
CREATE INDEX IX_HWORK_USER ON HWORK (USERID, WDT);

-- Account codes of cash in and cash out.
CREATE TABLE ACCCODE (
    ISEQ        INTEGER,
    ACCCODE     VARCHAR(20),
    ACCNAME     VARCHAR(100),
    INOUTGB     VARCHAR(20),
    CONSTRAINT UQ_ACCCODE_CODE UNIQUE (ACCCODE)
);
CREATE INDEX IX_ACCCODE_ISEQ ON ACCCODE (ISEQ);

--------------------------------------------------------------- catalog ------

-- Menu groups (group buttons of the menu pad).
CREATE TABLE HMENUGUBUN (
    ISEQ        INTEGER NOT NULL,
    GUBUNCD     VARCHAR(20),
    GUBUNNM     VARCHAR(100),
    INPUTDT     VARCHAR(8),
    FONTCOLOR   VARCHAR(20),
    BACKCOLOR   VARCHAR(20),
    CONSTRAINT PK_HMENUGUBUN PRIMARY KEY (ISEQ)
);

-- Menu buttons: which product sits on which button of which group.
CREATE TABLE HMENU (
    ISEQ        INTEGER NOT NULL,
    MENUNO      INTEGER NOT NULL,
    STOCKCODE   VARCHAR(40),
    STOCKNAME   VARCHAR(100),
    AMOUNT      BIGINT,
    INPUTDT     VARCHAR(8),
    FONTCOLOR   VARCHAR(20),
    BACKCOLOR   VARCHAR(20),
    UPDT        VARCHAR(20),
    CONSTRAINT PK_HMENU PRIMARY KEY (ISEQ, MENUNO)
);
CREATE INDEX IX_HMENU_STOCKCODE ON HMENU (STOCKCODE);

-- Products. STOCKNAME2 doubles as an alternative barcode; STOCKNAME3 carries
-- the product download's marker; INPUTDT may come from the central service.
CREATE TABLE HSTOCK (
    STOCKCODE   VARCHAR(40) NOT NULL,
    STOCKNAME   VARCHAR(100),
    STOCKNAME1  VARCHAR(100),
    STOCKNAME2  VARCHAR(100),
    STOCKNAME3  VARCHAR(100),
    GUBUNCODE   VARCHAR(20),
    GUBUNCODE2  VARCHAR(20),
    GUBUNCODE3  VARCHAR(20),
    CUSTCODE    VARCHAR(20),
    KITPRN      VARCHAR(20),
    MAEIPAMT    BIGINT,
    SALEAMT     BIGINT,
    NOWMAEIP    BIGINT,
    STANDARD    VARCHAR(60),
    UNIT        VARCHAR(60),
    VAT         VARCHAR(20),
    QTY         INTEGER,
    SETCODE     VARCHAR(20),
    INPUTDT     VARCHAR(20),
    CONSTRAINT PK_HSTOCK PRIMARY KEY (STOCKCODE)
);
CREATE INDEX IX_HSTOCK_STOCKNAME2 ON HSTOCK (STOCKNAME2);
CREATE DESCENDING INDEX IX_HSTOCK_STOCKNAME3 ON HSTOCK (STOCKNAME3);

-- Product classes.
CREATE TABLE HSTOCKGOO (
    GUBUNCODE   VARCHAR(20) NOT NULL,
    GUBUNNAME   VARCHAR(100),
    GUBUNNAME1  VARCHAR(100),
    GUBUNNAME2  VARCHAR(20),
    INPUTDT     VARCHAR(8),
    CONSTRAINT PK_HSTOCKGOO PRIMARY KEY (GUBUNCODE)
);

-- Product descriptions in Korean and Vietnamese.
CREATE TABLE HSTOCKINFO (
    STOCKCODE   VARCHAR(40) NOT NULL,
    BARCODE     VARCHAR(40),
    IMG         VARCHAR(200),
    HAN_NAME    VARCHAR(200),
    HAN_YONG    VARCHAR(200),
    HAN_NO      VARCHAR(100),
    HAN_AMOUNT  VARCHAR(100),
    HAN_SPEC    VARCHAR(200),
    HAN_USE     VARCHAR(500),
    VN_NAME     VARCHAR(200),
    VN_YONG     VARCHAR(200),
    VN_NO       VARCHAR(100),
    VN_AMOUNT   VARCHAR(100),
    VN_SPEC     VARCHAR(200),
    VN_USE      VARCHAR(500),
    UPDT        VARCHAR(20),
    CONSTRAINT PK_HSTOCKINFO PRIMARY KEY (STOCKCODE)
);

-- Set menus, read with SELECT *: code, name, ten component-group numbers,
-- kind, count.
CREATE TABLE HSET (
    SETCODE     VARCHAR(20) NOT NULL,
    SETNAME     VARCHAR(100),
    ISEQ1       INTEGER,
    ISEQ2       INTEGER,
    ISEQ3       INTEGER,
    ISEQ4       INTEGER,
    ISEQ5       INTEGER,
    ISEQ6       INTEGER,
    ISEQ7       INTEGER,
    ISEQ8       INTEGER,
    ISEQ9       INTEGER,
    ISEQ10      INTEGER,
    GUBUN       VARCHAR(20),
    CNT         INTEGER,
    CONSTRAINT PK_HSET PRIMARY KEY (SETCODE)
);

-- Components of set menus, grouped by ISEQ.
CREATE TABLE HSETMENU (
    ISEQ        INTEGER,
    SETCODE     VARCHAR(40),
    MENUNAME    VARCHAR(100),
    INPUTQTY    INTEGER,
    INPUTAMT    BIGINT
);
CREATE INDEX IX_HSETMENU_ISEQ ON HSETMENU (ISEQ);

-- Coupons. RATE is a whole percentage or a whole amount.
CREATE TABLE CHIP (
    ISEQ        INTEGER NOT NULL,
    CNAME       VARCHAR(100),
    IMAGEPATH   VARCHAR(200),
    GUBUN       VARCHAR(20),
    RATE        BIGINT,
    DT1         VARCHAR(8),
    DT2         VARCHAR(8),
    CONSTRAINT PK_CHIP PRIMARY KEY (ISEQ)
);

-- Products attached to a coupon.
CREATE TABLE CHIPSTOCK (
    ISEQ        INTEGER,
    STOCKCODE   VARCHAR(40),
    QTY         INTEGER,
    AMOUNT      BIGINT
);
CREATE INDEX IX_CHIPSTOCK_ISEQ ON CHIPSTOCK (ISEQ);

-- Named open prices.
CREATE TABLE OPENDANGA (
    ISEQ        INTEGER,
    POSGR       VARCHAR(20),
    DANGANAME   VARCHAR(100),
    AMOUNT      BIGINT,
    CONSTRAINT UQ_OPENDANGA_NAME UNIQUE (POSGR, DANGANAME)
);
CREATE INDEX IX_OPENDANGA_ISEQ ON OPENDANGA (ISEQ);

-- Reasons for cancelling an order line.
CREATE TABLE CANCELCODE (
    ISEQ        INTEGER,
    CANCODE     VARCHAR(20) NOT NULL,
    CANNAME     VARCHAR(100),
    CONSTRAINT PK_CANCELCODE PRIMARY KEY (CANCODE)
);

-- Gift certificate kinds; GIFTCODE is two-digit text "01", "02", ...
CREATE TABLE HGIFTCODE (
    GIFTCODE    VARCHAR(20) NOT NULL,
    GUBUN       VARCHAR(20),
    GIFTNAME    VARCHAR(100),
    AMOUNT      BIGINT,
    CONSTRAINT PK_HGIFTCODE PRIMARY KEY (GIFTCODE)
);

-- Payment kinds offered by the payment-kind list; PCODE is the kind's name.
CREATE TABLE PAYGUBUN (
    ISEQ        INTEGER,
    PCODE       VARCHAR(40)
);

-- Stock count entries.
CREATE TABLE JREALJAEGO (
    INPUTDT     VARCHAR(8),
    STOCKCODE   VARCHAR(40),
    QTY         INTEGER
);
CREATE INDEX IX_JREALJAEGO_STOCKCODE ON JREALJAEGO (STOCKCODE);
CREATE DESCENDING INDEX IX_JREALJAEGO_INPUTDT ON JREALJAEGO (INPUTDT);

------------------------------------------------------- open orders ------

-- Stored order lines of every open table. UNIT is the quantity (hundredths
-- for goods sold by weight); it is summed and added to, so it is numeric,
-- not the unit's name as text. The order screen relies on that.
CREATE TABLE HTABLE (
    ISEQ        INTEGER,
    TABLENO     INTEGER,
    POSNO       INTEGER,
    STOCKCODE   VARCHAR(40),
    STOCKNAME   VARCHAR(100),
    DANGA       BIGINT,
    QTY         INTEGER,
    AMOUNT      BIGINT,
    CHECKIN     VARCHAR(6),
    KITPRN      VARCHAR(20),
    CANGB       VARCHAR(20),
    SVCGB       VARCHAR(20),
    DCGB        VARCHAR(20),
    DCAMT       BIGINT,
    CHASU       INTEGER,
    SMAN        VARCHAR(20),
    OTIME       VARCHAR(20),
    ORDNO       INTEGER,
    VATGB       VARCHAR(20),
    UNIT        INTEGER,
    DLCARDNO    VARCHAR(40)
);
CREATE INDEX IX_HTABLE_TABLE ON HTABLE (POSNO, TABLENO);
CREATE DESCENDING INDEX IX_HTABLE_ISEQ ON HTABLE (ISEQ);

-- One header row per open table.
CREATE TABLE HTABLE_SUB (
    POSNO       INTEGER NOT NULL,
    TABLENO     INTEGER NOT NULL,
    GAKSU       INTEGER,
    CHECKIN     VARCHAR(6),
    SMAN        VARCHAR(20),
    SALEDT      VARCHAR(8),
    AMOUNT      BIGINT,
    ORDNO       INTEGER,
    ORDERINC    INTEGER,
    ORDPOS      INTEGER,
    SPEC        INTEGER,
    BIGO        VARCHAR(200),
    CARDSEQ     INTEGER,
    POINTSEQ    INTEGER,
    DSEQ        INTEGER,
    GAKSUSEQ    INTEGER,
    GROUPNO     INTEGER,
    ADVSEQ      INTEGER,
    CASHSEQ     INTEGER,
    GSEQ        INTEGER,
    CASH        BIGINT,
    GAKCH       INTEGER,
    RESV        VARCHAR(40),
    CONSTRAINT PK_HTABLE_SUB PRIMARY KEY (POSNO, TABLENO)
);
CREATE INDEX IX_HTABLE_SUB_GROUPNO ON HTABLE_SUB (GROUPNO);

-- Log of cancelled or reduced order lines and cancelled bills; filled by
-- position as well as by name, so the order of the 17 columns is fixed.
-- STOCKCODE receives the product name (or the cancel word of a bill).
-- The columns keep the order the cancel code writes them in, not a grouping
-- by meaning: a reordering would put values into the wrong columns.
CREATE TABLE ORDERCANCEL (
    CANDT       VARCHAR(8),
    CANTM       VARCHAR(6),
    POSNO       INTEGER,
    CANTABLE    VARCHAR(40),
    CMAN        VARCHAR(20),
    STOCKCODE   VARCHAR(100),
    QTY         INTEGER,
    DANGA       BIGINT,
    AMOUNT      BIGINT,
    CANCODE     VARCHAR(20),
    CANNAME     VARCHAR(100),
    JUKYO       VARCHAR(200),
    SMAN        VARCHAR(20),
    CANMAN      VARCHAR(20),
    ORDTM       VARCHAR(20),
    CANDL       VARCHAR(20),
    SALEDT      VARCHAR(8)
);
CREATE INDEX IX_ORDERCANCEL_DAY ON ORDERCANCEL (CANDT, POSNO);

-- Whole-order discounts of a table or bill.
CREATE TABLE HDC (
    CPOSNO      INTEGER,
    ISEQ        INTEGER,
    PSEQ        INTEGER,
    DCODE       INTEGER,
    DNAME       VARCHAR(100),
    RATE        INTEGER,
    AMOUNT      BIGINT,
    POSNO       INTEGER,
    TABLENO     INTEGER,
    SALEDT      VARCHAR(8),
    CHECKIN     VARCHAR(6),
    CHECKOUT    VARCHAR(6)
);
CREATE DESCENDING INDEX IX_HDC_ISEQ ON HDC (ISEQ);
-- Discount numbers of table saves; shared by every terminal, never repeated.
CREATE SEQUENCE GEN_HDC_ISEQ;

-- Guest counts by guest kind.
CREATE TABLE HGAKSU (
    ISEQ        INTEGER,
    PSEQ        INTEGER,
    GCODE       INTEGER,
    GNAME       VARCHAR(100),
    QTY         INTEGER
);
CREATE INDEX IX_HGAKSU_ISEQ ON HGAKSU (ISEQ);

----------------------------------------------------------------- sales ------

-- Sale lines, 30 columns; copied by position into WHSALE and back.
-- UNIT is the quantity copied from HTABLE.UNIT, an INTEGER like it, not text.
CREATE TABLE HSALE (
    ISEQ        INTEGER,
    POSNO       INTEGER,
    PNDT        VARCHAR(8),
    PSEQ        INTEGER,
    MJDT        VARCHAR(8),
    PNTM        VARCHAR(20),
    STOCKCODE   VARCHAR(40),
    QTY         INTEGER,
    DANGA       BIGINT,
    AMOUNT      BIGINT,
    SVCGB       VARCHAR(20),
    DCGB        VARCHAR(20),
    DCAMT       BIGINT,
    VAT         VARCHAR(20),
    PANMEGB     VARCHAR(20),
    GJGB        VARCHAR(20),
    JRAMT       BIGINT,
    JRUSEAMT    BIGINT,
    SMAN        VARCHAR(20),
    TABLENO     INTEGER,
    CHECKIN     VARCHAR(6),
    NAM         INTEGER,
    YU          INTEGER,
    GRSNO       VARCHAR(40),
    SNO         VARCHAR(20),
    SENDGB      VARCHAR(20),
    STOCKNAME   VARCHAR(100),
    OTIME       VARCHAR(20),
    UNIT        INTEGER,
    ASEQ        INTEGER
);
CREATE INDEX IX_HSALE_BILL ON HSALE (MJDT, POSNO, PSEQ);

-- One row per bill, 62 columns; copied by position into WHSALETOTAL and back.
-- GIFTCARD (rounding cut) and GREGNO (voucher change) are digit text.
CREATE TABLE HSALETOTAL (
    POSNO       INTEGER,
    PNDT        VARCHAR(8),
    PSEQ        INTEGER,
    MJDT        VARCHAR(8),
    TOTALAMT    BIGINT,
    CASH        BIGINT,
    CREDIT      BIGINT,
    ADVAMT      BIGINT,
    GIFTAMT     BIGINT,
    POINTAMT    BIGINT,
    DIVAMT      BIGINT,
    SALEAMT     BIGINT,
    ACCEPTAMT   BIGINT,
    RECVAMT     BIGINT,
    SENDAMT     BIGINT,
    VATGB       INTEGER,
    VAT         BIGINT,
    SVCAMT      BIGINT,
    PANMEGB     VARCHAR(20),
    GJGB        VARCHAR(20),
    GAKCH       INTEGER,
    GAKSU       INTEGER,
    CHECKIN     VARCHAR(6),
    CHECKOUT    VARCHAR(6),
    CARDNO      VARCHAR(40),
    REGNO       VARCHAR(40),
    REGSEQ      INTEGER,
    POINTCARD   VARCHAR(40),
    PREGNO      VARCHAR(40),
    PREGSEQ     INTEGER,
    ADVCARD     VARCHAR(40),
    AREGNO      VARCHAR(40),
    AREGSEQ     INTEGER,
    GIFTCARD    VARCHAR(40),
    GREGNO      VARCHAR(40),
    GREGSEQ     INTEGER,
    INPUTID     VARCHAR(20),
    INPUTDT     VARCHAR(20),
    UPDATEID    VARCHAR(20),
    UPDATEDT    VARCHAR(20),
    CANGB       VARCHAR(20),
    CANDT       VARCHAR(8),
    CANMAN      VARCHAR(20),
    SALEAMT2    BIGINT,
    GAKSUSEQ    INTEGER,
    TABLENO     INTEGER,
    TABLENM     VARCHAR(40),
    SENDGB      VARCHAR(20),
    ORDPOS      INTEGER,
    ORDNO       INTEGER,
    SMAN        VARCHAR(20),
    DTIME       VARCHAR(20),
    ITIME       VARCHAR(20),
    OTIME       VARCHAR(20),
    DLNAME      VARCHAR(100),
    DLTELNO     VARCHAR(40),
    DLHPNO      VARCHAR(40),
    DLADDR      VARCHAR(200),
    DLCARDNO    VARCHAR(40),
    DSEQ        INTEGER,
    ASEQ        INTEGER,
    DIVSEQ      INTEGER
);
-- A bill identity (terminal, business date, bill number) is given once: a
-- settlement that races another one of the same terminal number for the
-- same number fails here and takes the next number instead.
CREATE UNIQUE INDEX IX_HSALETOTAL_BILL ON HSALETOTAL (MJDT, POSNO, PSEQ);

-- Archived sale lines: the archive date and time, then the 30 columns of
-- HSALE in the same order (ASEQ receives the line's ISEQ).
CREATE TABLE WHSALE (
    INPUTDT     VARCHAR(8),
    INPUTTM     VARCHAR(6),
    ISEQ        INTEGER,
    POSNO       INTEGER,
    PNDT        VARCHAR(8),
    PSEQ        INTEGER,
    MJDT        VARCHAR(8),
    PNTM        VARCHAR(20),
    STOCKCODE   VARCHAR(40),
    QTY         INTEGER,
    DANGA       BIGINT,
    AMOUNT      BIGINT,
    SVCGB       VARCHAR(20),
    DCGB        VARCHAR(20),
    DCAMT       BIGINT,
    VAT         VARCHAR(20),
    PANMEGB     VARCHAR(20),
    GJGB        VARCHAR(20),
    JRAMT       BIGINT,
    JRUSEAMT    BIGINT,
    SMAN        VARCHAR(20),
    TABLENO     INTEGER,
    CHECKIN     VARCHAR(6),
    NAM         INTEGER,
    YU          INTEGER,
    GRSNO       VARCHAR(40),
    SNO         VARCHAR(20),
    SENDGB      VARCHAR(20),
    STOCKNAME   VARCHAR(100),
    OTIME       VARCHAR(20),
    UNIT        INTEGER,
    ASEQ        INTEGER
);
CREATE INDEX IX_WHSALE_BILL ON WHSALE (MJDT, POSNO, PSEQ);

-- Archived bills: the archive date and time, then the 62 columns of
-- HSALETOTAL in the same order (ASEQ receives the bill's PSEQ).
CREATE TABLE WHSALETOTAL (
    SALEDT      VARCHAR(8),
    SALETM      VARCHAR(6),
    POSNO       INTEGER,
    PNDT        VARCHAR(8),
    PSEQ        INTEGER,
    MJDT        VARCHAR(8),
    TOTALAMT    BIGINT,
    CASH        BIGINT,
    CREDIT      BIGINT,
    ADVAMT      BIGINT,
    GIFTAMT     BIGINT,
    POINTAMT    BIGINT,
    DIVAMT      BIGINT,
    SALEAMT     BIGINT,
    ACCEPTAMT   BIGINT,
    RECVAMT     BIGINT,
    SENDAMT     BIGINT,
    VATGB       INTEGER,
    VAT         BIGINT,
    SVCAMT      BIGINT,
    PANMEGB     VARCHAR(20),
    GJGB        VARCHAR(20),
    GAKCH       INTEGER,
    GAKSU       INTEGER,
    CHECKIN     VARCHAR(6),
    CHECKOUT    VARCHAR(6),
    CARDNO      VARCHAR(40),
    REGNO       VARCHAR(40),
    REGSEQ      INTEGER,
    POINTCARD   VARCHAR(40),
    PREGNO      VARCHAR(40),
    PREGSEQ     INTEGER,
    ADVCARD     VARCHAR(40),
    AREGNO      VARCHAR(40),
    AREGSEQ     INTEGER,
    GIFTCARD    VARCHAR(40),
    GREGNO      VARCHAR(40),
    GREGSEQ     INTEGER,
    INPUTID     VARCHAR(20),
    INPUTDT     VARCHAR(20),
    UPDATEID    VARCHAR(20),
    UPDATEDT    VARCHAR(20),
    CANGB       VARCHAR(20),
    CANDT       VARCHAR(8),
    CANMAN      VARCHAR(20),
    SALEAMT2    BIGINT,
    GAKSUSEQ    INTEGER,
    TABLENO     INTEGER,
    TABLENM     VARCHAR(40),
    SENDGB      VARCHAR(20),
    ORDPOS      INTEGER,
    ORDNO       INTEGER,
    SMAN        VARCHAR(20),
    DTIME       VARCHAR(20),
    ITIME       VARCHAR(20),
    OTIME       VARCHAR(20),
    DLNAME      VARCHAR(100),
    DLTELNO     VARCHAR(40),
    DLHPNO      VARCHAR(40),
    DLADDR      VARCHAR(200),
    DLCARDNO    VARCHAR(40),
    DSEQ        INTEGER,
    ASEQ        INTEGER,
    DIVSEQ      INTEGER
);
CREATE INDEX IX_WHSALETOTAL_BILL ON WHSALETOTAL (MJDT, POSNO, PSEQ);
CREATE INDEX IX_WHSALETOTAL_BATCH ON WHSALETOTAL (SALEDT, SALETM);

-- Card approvals (written by the card software, read by the table load).
CREATE TABLE VAN (
    ISEQ        INTEGER,
    SALEDATE    VARCHAR(20),
    SERINO      VARCHAR(40),
    TRKDATA     VARCHAR(200),
    MONTHDIV    VARCHAR(20),
    TOTAMOUNT   BIGINT
);
CREATE INDEX IX_VAN_ISEQ ON VAN (ISEQ);

-- Point card approvals (written by the point software, read by the table load).
CREATE TABLE HPTAPPR (
    INPUTDT     VARCHAR(20),
    REGNO       VARCHAR(40),
    OGMZNO      VARCHAR(40),
    CARDNO      VARCHAR(40),
    SERIALNO    VARCHAR(40),
    SENDCOMP    VARCHAR(40),
    SENDDT      VARCHAR(20),
    SENDTM      VARCHAR(20),
    APPRNO      VARCHAR(40),
    RTNCD       VARCHAR(20),
    GMZNO       VARCHAR(40),
    GRDT        VARCHAR(20),
    GRTM        VARCHAR(20),
    APPRGB      VARCHAR(20),
    WCC         VARCHAR(20),
    TRACKII     VARCHAR(200),
    OREGDT      VARCHAR(20),
    OREGNO      VARCHAR(40),
    POINT       BIGINT,
    BPOINT      BIGINT,
    GPOINT      BIGINT,
    NPOINT      BIGINT,
    OGPOINT     BIGINT,
    ONPOINT     BIGINT,
    VANFEE      BIGINT,
    CANGB       VARCHAR(20)
);
CREATE INDEX IX_HPTAPPR_REGNO ON HPTAPPR (REGNO);

-- Gift certificates sold.
CREATE TABLE HGIFT (
    CPOS        INTEGER,
    QTY         INTEGER,
    CANGB       VARCHAR(20),
    SALEDT      VARCHAR(8)
);
CREATE INDEX IX_HGIFT_DAY ON HGIFT (SALEDT, CPOS);

-- Terminals that have sales, open or archived.
CREATE VIEW VI_POS (POSNO) AS
    SELECT POSNO FROM HSALETOTAL
    UNION
    SELECT POSNO FROM WHSALETOTAL;

------------------------------------------------------------------ cash ------

-- Cash in and cash out.
CREATE TABLE INOUT (
    ISEQ        INTEGER,
    INOUTDT     VARCHAR(8),
    INOUTTM     VARCHAR(6),
    POSNO       INTEGER,
    ACCCODE     VARCHAR(20),
    ACCNAME     VARCHAR(100),
    INOUTGB     VARCHAR(20),
    AMOUNT      BIGINT,
    JUKYO       VARCHAR(100),
    SMAN        VARCHAR(20),
    SALEDT      VARCHAR(8),
    CANGB       VARCHAR(20),
    CANDT       VARCHAR(8),
    CMAN        VARCHAR(20)
);
CREATE DESCENDING INDEX IX_INOUT_ISEQ ON INOUT (ISEQ);
CREATE INDEX IX_INOUT_DAY ON INOUT (SALEDT, POSNO);

-- Day-close ("1") and cashier-change ("2") records.
CREATE TABLE CLOSESALE (
    ISEQ        INTEGER,
    INPUTDT     VARCHAR(8),
    POSNO       INTEGER,
    ITIME       VARCHAR(6),
    READYAMT    BIGINT,
    CASH        BIGINT,
    CREDIT      BIGINT,
    CREDITCNT   INTEGER,
    DIVAMT      BIGINT,
    DIVCNT      INTEGER,
    SALEAMT     BIGINT,
    SALECNT     INTEGER,
    INAMT       BIGINT,
    OUTAMT      BIGINT,
    SUBTOTAL    BIGINT,
    CALCAMT1    BIGINT,
    CALCAMT2    BIGINT,
    MEIPAMT     BIGINT,
    SALETOTAL1  BIGINT,
    SALETOTAL2  BIGINT,
    SALEGB      VARCHAR(20),
    SMAN        VARCHAR(20),
    CURCASH     BIGINT
);
CREATE DESCENDING INDEX IX_CLOSESALE_ISEQ ON CLOSESALE (ISEQ);
CREATE INDEX IX_CLOSESALE_DAY ON CLOSESALE (INPUTDT, POSNO);

---------------------------------------------------------- terminal lock -------

-- Which running till holds which terminal number: ATTACHMENT_ID is the
-- holder's CURRENT_CONNECTION, and the claim stands while MON$ATTACHMENTS
-- lists that attachment (see TerminalLock).
CREATE TABLE TERMINAL_LOCK (
    POSNO           INTEGER NOT NULL PRIMARY KEY,
    ATTACHMENT_ID   BIGINT
);

---------------------------------------------------------- kitchen queue -------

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

---------------------------------------------------------- receipts due -------

-- Stored sales whose receipt has not printed yet: the sale writes the row of
-- its bill in its own transaction when a receipt is to print (ReceiptPrn),
-- and the till removes it once the receipt is done (printed, or declined). A
-- row still there when the till starts is a sale whose receipt a crash cut off.
CREATE TABLE RECEIPTDUE (
    POSNO       INTEGER NOT NULL,
    MJDT        VARCHAR(8) NOT NULL,
    PSEQ        INTEGER NOT NULL,
    PRIMARY KEY (POSNO, MJDT, PSEQ)
);

-- JOURNAL: the owner's journal.
-- Each row records one act (cash in, cash out, opening float, master login,
-- drawer opened without a sale) written in the transaction of the act itself.
-- Rows are only ever added: the triggers refuse UPDATE and DELETE, so a row
-- once written stays as it was.
CREATE TABLE JOURNAL (
    ISEQ        INTEGER NOT NULL PRIMARY KEY,
    POSNO       INTEGER,
    SALEDT      VARCHAR(8),
    JDATE       VARCHAR(8),
    JTIME       VARCHAR(6),
    USERID      VARCHAR(20),
    KIND        VARCHAR(20),
    WHAT        VARCHAR(200),
    AMOUNT      NUMERIC(18, 0),
    BEFOREVAL   VARCHAR(200),
    AFTERVAL    VARCHAR(200)
);
CREATE SEQUENCE GEN_JOURNAL_ISEQ;
CREATE INDEX IX_JOURNAL_DAY ON JOURNAL (SALEDT);
CREATE EXCEPTION JOURNAL_APPEND_ONLY 'JOURNAL rows cannot be changed or removed';

SET TERM ^ ;
CREATE TRIGGER JOURNAL_NO_CHANGE FOR JOURNAL BEFORE UPDATE OR DELETE AS
BEGIN
    EXCEPTION JOURNAL_APPEND_ONLY;
END^
SET TERM ; ^

---------------------------------------------------------- catalog changes ------

-- Every till hears of changes to the master data its catalog
-- is loaded from. A transaction that writes one of those tables leaves one
-- row in CATALOG_CHANGE (a context variable keeps it to one row however many
-- rows it writes) and posts the event TAV_CATALOG_CHANGE. A till compares
-- the count and sum of ISEQ with those of its last load: a row is seen only
-- once its change is committed, whatever order transactions commit in, so
-- the reload that follows reads the change.
CREATE TABLE CATALOG_CHANGE (
    ISEQ        BIGINT NOT NULL,
    CHANGEDAT   TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    CONSTRAINT PK_CATALOG_CHANGE PRIMARY KEY (ISEQ)
);
CREATE SEQUENCE GEN_CATALOG_CHANGE;

SET TERM ^ ;
CREATE PROCEDURE NOTE_CATALOG_CHANGE AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TAV_CATALOG_CHANGE') IS NULL) THEN
    BEGIN
        INSERT INTO CATALOG_CHANGE (ISEQ) VALUES (NEXT VALUE FOR GEN_CATALOG_CHANGE);
        RDB$SET_CONTEXT('USER_TRANSACTION', 'TAV_CATALOG_CHANGE', '1');
        POST_EVENT 'TAV_CATALOG_CHANGE';
    END
END^
CREATE TRIGGER HMENUGUBUN_CATALOG_CHANGE FOR HMENUGUBUN AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HMENU_CATALOG_CHANGE FOR HMENU AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HSTOCKGOO_CATALOG_CHANGE FOR HSTOCKGOO AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HSET_CATALOG_CHANGE FOR HSET AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HSTOCK_CATALOG_CHANGE FOR HSTOCK AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HSETMENU_CATALOG_CHANGE FOR HSETMENU AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER CHIP_CATALOG_CHANGE FOR CHIP AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER CHIPSTOCK_CATALOG_CHANGE FOR CHIPSTOCK AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER OPENDANGA_CATALOG_CHANGE FOR OPENDANGA AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER CANCELCODE_CATALOG_CHANGE FOR CANCELCODE AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HGIFTCODE_CATALOG_CHANGE FOR HGIFTCODE AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER PAYGUBUN_CATALOG_CHANGE FOR PAYGUBUN AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
CREATE TRIGGER HSTAFF_CATALOG_CHANGE FOR HSTAFF AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
    EXECUTE PROCEDURE NOTE_CATALOG_CHANGE;
END^
SET TERM ; ^

-- Lines a day close has copied into WHSALE but not yet removed from HSALE:
-- the close removes them after its commit, away from the cashier's wait.
-- A row names the closed business date and terminal (0: every terminal);
-- the lines of that date whose bill is no longer in HSALETOTAL are the ones
-- left to remove.
CREATE TABLE CLOSEDLINES (
    MJDT        VARCHAR(8) NOT NULL,
    POSNO       INTEGER NOT NULL
);

---------------------------------------------------------- schema version ------

-- The one row says which version of this schema the database holds. This
-- file builds the newest version directly; the till upgrades an older
-- database with the scripts of db/upgrade/ (see SchemaStore). A database
-- without this table is version 1.
CREATE TABLE SCHEMA_VERSION (
    VERSION     INTEGER NOT NULL
);
INSERT INTO SCHEMA_VERSION (VERSION) VALUES (10);
