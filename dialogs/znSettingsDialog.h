// The "Preferences" dialog: the display defaults of every category and the default output
// options, page by page, edited in memory and applied on OK.
#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/wxOutbarDialog.h"
#include "dialogs/znDisplayPropertiesGrid.h"

class znSettingsDialog : public wxOutbarDialog {
 public:
  // The output-option rows of the Math page.
  static constexpr unsigned kOutputFlags = 0x18f;

  // `sizeLevel` is the result-size level the Math page starts from.
  explicit znSettingsDialog(wxWindow* parent, std::int32_t sizeLevel = 0);

  // Each category with a changed row gets new defaults, stored at once; then the output
  // options. Called after OK only.
  void ApplyDefaults();
  bool IsLineEquationStyleChanged() const;
  // Whether the default output options were changed (known after ApplyDefaults).
  bool OutputOptionsChanged() const { return outputChanged; }
  // The level chosen on the Math page; the caller applies it.
  std::int32_t GetResultSizeLevel() const;

  // The page grids, in the order of the pages' labels.
  znDisplayPropertiesGrid* SelectionGrid() const { return selection; }
  znDisplayPropertiesGrid* GeometryGrid() const { return geometry; }
  znDisplayPropertiesGrid* TextGrid() const { return text; }
  znDisplayPropertiesGrid* MathGrid() const { return math; }
  znDisplayPropertiesGrid* GridAxisPageGrid() const { return gridAxisPage; }

 private:
  znDisplayPropertiesGrid* BuildPage(const std::vector<int>& categories);
  // Reads the category's changed rows and makes them its defaults (and those of the others
  // given); true when anything changed.
  static bool Apply(znDisplayPropertiesGrid* grid, int category, std::vector<int> alsoFor = {});

  znDisplayPropertiesGrid* geometry = nullptr;
  znDisplayPropertiesGrid* gridAxisPage = nullptr;
  znDisplayPropertiesGrid* math = nullptr;
  znDisplayPropertiesGrid* selection = nullptr;
  znDisplayPropertiesGrid* text = nullptr;
  std::int32_t startLevel = 0;
  bool outputChanged = false;
};
