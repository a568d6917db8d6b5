-- Version 2 -> 3: TERMINAL_LOCK, which running till holds which terminal number.
--
-- ATTACHMENT_ID is the holder's CURRENT_CONNECTION; the claim stands while
-- MON$ATTACHMENTS lists that attachment.
CREATE TABLE TERMINAL_LOCK (
    POSNO           INTEGER NOT NULL PRIMARY KEY,
    ATTACHMENT_ID   BIGINT
);
