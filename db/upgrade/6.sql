-- Version 5 -> 6: JOURNAL, the owner's journal of money and access events.
--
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
