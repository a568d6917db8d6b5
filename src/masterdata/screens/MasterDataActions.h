#pragma once

class QWidget;
struct Terminal;

// Puts the master-data screens into the terminal's action table, each for a
// user with its right (a refusal is told):
// - "TfmUser": the staff screen (right 40027); the management menu's
//   SpeedButton12 runs it.
// - "TfrmBuy": the product screen; the management menu's SpeedButton14 runs it.
// - "TfmProdLayer": the menu layout (40042); the management menu's
//   SpeedButton4, function 34 and the product screen run it.
// - "TfmOpenDangaCode" (40053), "TfmOrdCanCode" (40054), "TfmGiftCode"
//   (40055): the code tables; the settings screen's buttons and the
//   management functions 3 and 5 run them.
// `parent` is the window the screens open over.
void registerMasterDataActions(Terminal &terminal, QWidget *parent);
