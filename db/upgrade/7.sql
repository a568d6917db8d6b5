-- Version 6 -> 7: HSTAFF.PWD holds a salted password hash
-- ("pbkdf2$<iterations>$<salt>$<hash>", about 80 characters) instead of the
-- password itself. Passwords already stored stay as they are; each is
-- replaced by its hash at the user's next login.
ALTER TABLE HSTAFF ALTER COLUMN PWD TYPE VARCHAR(120);
