#pragma once

class QWidget;
struct Terminal;

// Puts the master-data screens into the terminal's action table:
// - "TfmUser": the staff screen, for a user with the staff right (a
//   refusal is told); the management menu's SpeedButton12 runs it.
// - "TfrmBuy": the product screen; the management menu's SpeedButton14 runs it.
// `parent` is the window the screens open over.
void registerMasterDataActions(Terminal &terminal, QWidget *parent);
