// The modal "Display Properties" dialog: one record of a category, its output options and the
// further records shown with it, of which only the changed rows are written back.
#pragma once

#include <cstdint>

#include "dialogs/znDisplayPropertiesGrid.h"
#include "document/items/znDisplayProperties.h"
#include "document/results/znResultSettings.h"
#include "toolkit/wxDialogEx.h"

class znDisplayPropertiesDialog : public wxDialogEx {
 public:
  znDisplayPropertiesDialog(wxWindow* parent, const znDisplayProperties& record, int category,
                            const znDisplayPropertyMask& mask, const znResultSettings& options,
                            unsigned outputOptionFlags, bool ticCountFromZero);

  int ShowModal() override;
  // The record with every changed row written in; the given record when none changed.
  znDisplayProperties GetDisplayProperties();
  znResultSettings GetOutputOptions();
  znDisplayPropertiesGrid& Grid() { return *grid; }

 private:
  znDisplayProperties record;
  int category;
  znDisplayPropertiesGrid* grid = nullptr;
  znResultSettings outputOptions;
  znDisplayPropertyMask mask;
};
