#pragma once

class QSqlError;

// True when a statement failed because another terminal got there first: an
// update conflict, a deadlock or lock conflict, or a unique key taken at the
// same moment. The short transaction that met it may simply be run again.
bool isDatabaseRace(const QSqlError &error);
