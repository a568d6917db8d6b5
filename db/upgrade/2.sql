-- Version 1 -> 2: READYAMT.ISEQ becomes unique.
--
-- Runs inside the one transaction of the upgrade (with the version update),
-- so a failure or a kill leaves version 1 and its rows as they were.
--
-- Older tills could hand out one ISEQ twice. Those rows are opening floats,
-- money records that a day's cash check counts, so none is dropped: the first
-- row of each ISEQ keeps it, every further one gets the next number above the
-- highest ISEQ. NULL keys stay NULL (a unique index allows several).
DROP INDEX IX_READYAMT_ISEQ;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE ROWKEY CHAR(8) CHARACTER SET OCTETS;
    DECLARE NEXTSEQ INTEGER;
BEGIN
    SELECT COALESCE(MAX(ISEQ), 0) FROM READYAMT INTO :NEXTSEQ;
    -- The ORDER BY sorts every duplicate before the first update, so the
    -- loop never meets a row it has renumbered.
    FOR SELECT D.RDB$DB_KEY FROM READYAMT D
        WHERE EXISTS (SELECT 1 FROM READYAMT F
                      WHERE F.ISEQ = D.ISEQ AND F.RDB$DB_KEY < D.RDB$DB_KEY)
        ORDER BY D.ISEQ, D.RDB$DB_KEY
        INTO :ROWKEY
    DO BEGIN
        NEXTSEQ = NEXTSEQ + 1;
        UPDATE READYAMT SET ISEQ = :NEXTSEQ WHERE RDB$DB_KEY = :ROWKEY;
    END
END^
SET TERM ; ^

CREATE UNIQUE DESCENDING INDEX UQ_READYAMT_ISEQ ON READYAMT (ISEQ);
