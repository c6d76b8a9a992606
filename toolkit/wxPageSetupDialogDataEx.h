// A document's page setup: the toolkit's data with the margins also in exact inches.
#pragma once

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

class wxConfigBase;

// The user's measurement system: false when the user's own settings hold "Imperial" = 0,
// otherwise true exactly when the locale measures in U.S. units.
bool IsImperial();
// The same with the user's settings given (null: none stored).
bool IsImperial(wxConfigBase* userSettings);
// Whether the locale's measurement system is the U.S. one.
bool LocaleMeasuresInInches();

class wxPageSetupDialogDataEx : public wxPageSetupDialogData {
 public:
  enum Side { kLeft, kTop, kRight, kBottom };

  // The toolkit's defaults, no inch values, and Letter paper in imperial mode, A4 otherwise.
  wxPageSetupDialogDataEx();
  explicit wxPageSetupDialogDataEx(bool imperial);

  double GetMinMarginInches(Side side) const { return minMarginsInches_[side]; }
  double GetMarginInches(Side side) const { return marginsInches_[side]; }
  void SetMinMarginInches(Side side, double inches) { minMarginsInches_[side] = inches; }
  void SetMarginInches(Side side, double inches) { marginsInches_[side] = inches; }

  // Millimetres, width and height exchanged in landscape.
  wxSize GetOrientedPaperSize() const;
  // The page inside the margins, in millimetres, on the oriented paper.
  wxRect GetPrintableRect() const;

  // After the toolkit's dialog: the inch values from the millimetres, and the paper kinds that
  // only differ by their feed mapped to the plain ones (A4 small to A4, A5 and A3 transverse).
  void NormaliseFromMillimetres();
  // The margins given in thousandths of an inch: stored exactly in inches and truncated to
  // whole millimetres.
  void SetMarginsFromThousandths(const int thousandths[4]);
  void GetMarginsInThousandths(int thousandths[4]) const;

 private:
  double minMarginsInches_[4] = {0, 0, 0, 0};
  double marginsInches_[4] = {0, 0, 0, 0};
};
