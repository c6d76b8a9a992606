// The property sheet of one display record under its category rows, with the output options of
// a result: it records which rows the user changed and writes back only those.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include <wx/fontdata.h>
#include <wx/propgrid/propgrid.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDisplayPropertyMask.h"
#include "document/results/znResultSettings.h"

class znDisplayPropertiesGrid : public wxPropertyGrid {
 public:
  // The category of the output-option rows, which no display record has.
  static constexpr int kOutputCategory = 17;
  // The output-option flags, one per row.
  enum : unsigned {
    kUseAssumptions = 0x1,
    kUseIntermediates = 0x2,
    kShowIntermediates = 0x4,
    kShowName = 0x8,
    kShowOnDiagram = 0x10,
    kShowInOutput = 0x20,
    kTooBig = 0x40,
    kSizeLimit = 0x80,
    kShowSystem = 0x100,
  };

  znDisplayPropertiesGrid(wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(400, 250), long style = 0,
                          const wxString& name = "wxPropertyGrid");

  // "cc" for a category row, "cc.hhhhhhhhhhhh" for the row of one property of it.
  static wxString CategoryRowName(int category);
  static wxString RowName(int category, int position);
  static wxString GetCategoryName(int category);

  // The category row and each row of a property in the mask; false, with nothing left, when
  // the mask holds none of them.
  bool AddCategoryRows(const znDisplayProperties& record, int category,
                       const znDisplayPropertyMask& mask);
  bool AddApplicableRows(const znDisplayProperties& record, int category);
  // The categories in the order of their translated names.
  bool AddCategoriesRows(const znDisplayProperties& record, const std::vector<int>& categories);
  // The "Output" rows the flags choose, filled from the options; `sizeLevel` is the result-size
  // level the size row starts from.
  bool AddOutputOptionRows(const znResultSettings& options, unsigned flags,
                           std::int32_t sizeLevel = 0);

  bool IsChanged(const wxString& rowName) const;
  bool IsChanged(const wxPGProperty* row) const;

  // Writes each changed row of a property in the mask into the record through its setter;
  // true when one was written.
  bool ReadChangedRows(znDisplayProperties& record, int category,
                       const znDisplayPropertyMask& mask);
  bool ReadCategoryRows(znDisplayProperties& record, int category);
  bool ReadTextFont(znDisplayProperties& record, int category);
  bool ReadFontData(const wxString& rowName, wxFont& font, wxColour& colour) const;
  // The changed output-option rows into `out`; the size row into the level kept here, which the
  // grid never stores anywhere itself.
  bool ReadOutputOptionRows(znResultSettings& out);
  void RefreshOutputOptionRows();

  std::int32_t GetResultSizeLevel() const { return sizeLevel; }
  const znResultSettings& GetOutputOptions() const { return outputOptions; }

  unsigned outputOptionFlags = 0;
  znResultSettings outputOptions;
  bool ticCountFromZero = false;
  bool showVisibilityCondition = true;

 private:
  void OnPropertyChanging(wxPropertyGridEvent& event);
  void OnOutputOptionChanged(wxPropertyGridEvent& event);
  // Whether the row named by the category and position is changed and present.
  wxPGProperty* ChangedRow(int category, int position) const;

  std::set<wxString> changedNames;
  std::int32_t sizeLevel = 0;
};
