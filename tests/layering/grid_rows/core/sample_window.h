/*
 * Holds the window's grids; shownGrid() returns a reference, so a row added through it lands in
 * flxgDay(0).
 */
#pragma once

class fraSample : public Form {
  Grid flxg{this, "flxg"};
  ControlArray<Grid> flxgDay{this, "flxgDay", 7};
  ComboBox cboKind{this, "cboKind"};
  Grid& shownGrid() { return flxgDay(0); }
};
