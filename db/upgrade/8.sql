-- Version 7 -> 8: the history's sale lines lose their index on the archive
-- stamp. Keeping it up cost a seventh of a busy day's close; a close cancel
-- finds its lines through the bill index (the sale date) instead. A file
-- that never had the index is left as it is.
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
    IF (EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_WHSALE_BATCH')) THEN
        EXECUTE STATEMENT 'DROP INDEX IX_WHSALE_BATCH';
END^
SET TERM ; ^
