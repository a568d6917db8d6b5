-- Version 9 -> 10: a day close copies its lines into WHSALE in its own
-- transaction but removes them from HSALE afterwards, away from the
-- cashier's wait. Until they are removed, a row here names the closed
-- business date and terminal (0: every terminal); the lines of that date
-- whose bill is no longer in HSALETOTAL are the ones left to remove.
CREATE TABLE CLOSEDLINES (
    MJDT        VARCHAR(8) NOT NULL,
    POSNO       INTEGER NOT NULL
);
