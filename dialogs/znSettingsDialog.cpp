// The "Preferences" dialog: the display defaults of every category and the default output
// options, page by page, edited in memory and applied on OK.
#include "dialogs/znSettingsDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znDisplayProperties.h"
#include "document/results/znResultSettings.h"
#include "toolkit/ResourcePath.h"

znSettingsDialog::znSettingsDialog(wxWindow* parent, std::int32_t sizeLevel)
    : wxOutbarDialog(parent, wxID_ANY, wxGetTranslation("Preferences"), wxSize(600, 400), 0),
      startLevel(sizeLevel) {
  struct PageSpec {
    const char* label;
    const char* headline;
    const char* icon;
    std::vector<int> categories;
    znDisplayPropertiesGrid** grid;
  };
  const PageSpec specs[] = {
      {"Selection", "Selection properties", "DB48_selection.png", {7, 20, 14, 15, 13}, &selection},
      {"Geometry",
       "Geometry properties",
       "DB48_geometry.png",
       {8, 0, 32, 1, 29, 2, 18, 26, 21},
       &geometry},
      {"Text & Pictures", "Text and picture properties", "DB48_properties.png", {22, 6}, &text},
      {"Math", "Math properties", "DB48_constraint.png", {25, 3, 4, 5, 16}, &math},
      {"Grid, Axis, Page",
       "Grid, axis and page properties",
       "DB48_grid.png",
       {35, 9, 10, 11, 12},
       &gridAxisPage},
  };
  for (const PageSpec& spec : specs) {
    znDisplayPropertiesGrid* grid = BuildPage(spec.categories);
    *spec.grid = grid;
    if (grid && spec.grid == &math)
      grid->AddOutputOptionRows(znResultSettings::GetDefaults(), kOutputFlags, startLevel);
    AddPage(GetResourcePath(spec.icon), wxGetTranslation(spec.label),
            grid ? grid->GetParent() : nullptr, wxGetTranslation(spec.headline));
  }
  ShowPage(wxGetTranslation("Selection"));
}

znDisplayPropertiesGrid* znSettingsDialog::BuildPage(const std::vector<int>& categories) {
  wxWindow* area = GetPageArea();
  if (!area) return nullptr;
  const wxSize client = area->GetClientSize();
  const wxSize size(std::max(client.x - 120, 100), std::max(client.y, 100));
  auto* panel = new wxOutbarPanel(area, wxID_ANY, wxDefaultPosition, size);
  auto* grid =
      new znDisplayPropertiesGrid(panel, wxID_ANY, wxDefaultPosition, size, 0, "wxPropertyGrid");
  grid->showVisibilityCondition = false;
  wxSizeEvent resized(size, grid->GetId());
  resized.SetEventObject(grid);
  grid->GetEventHandler()->ProcessEvent(resized);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(grid, 1, wxEXPAND);
  panel->SetSizer(sizer);
  grid->AddCategoriesRows(znDisplayProperties(), categories);
  return grid;
}

bool znSettingsDialog::Apply(znDisplayPropertiesGrid* grid, int category,
                             std::vector<int> alsoFor) {
  if (!grid) return false;
  znDisplayProperties record;
  if (!grid->ReadCategoryRows(record, category)) return false;
  alsoFor.insert(alsoFor.begin(), category);
  for (int c : alsoFor) {
    record.StoreAsCategoryDefaults(c);
    znDisplayDefaults::NoteChanged();
    znDisplayDefaults::SaveCategory(c);
  }
  return true;
}

void znSettingsDialog::ApplyDefaults() {
  for (int c : {8, 0, 1, 29, 2, 18}) Apply(geometry, c);
  // The three conic categories share one name and one set of rows.
  Apply(geometry, 26, {27, 28});
  for (int c : {21, 32}) Apply(geometry, c);
  for (int c : {35, 9, 10, 11, 12}) Apply(gridAxisPage, c);
  for (int c : {25, 3, 4, 16, 5}) Apply(math, c);
  if (math) {
    znResultSettings options = znResultSettings::GetDefaults();
    if (math->ReadOutputOptionRows(options)) {
      outputChanged = !(options == znResultSettings::GetDefaults());
      znResultSettings::SetDefaults(options);
    }
  }
  for (int c : {7, 20, 14, 15, 13}) Apply(selection, c);
  for (int c : {6, 22}) Apply(text, c);
}

bool znSettingsDialog::IsLineEquationStyleChanged() const {
  return math && math->IsChanged(znDisplayPropertiesGrid::RowName(4, DP_LINE_EQUATION_STYLE));
}

std::int32_t znSettingsDialog::GetResultSizeLevel() const {
  if (!math) return startLevel;
  return math->IsChanged(znDisplayPropertiesGrid::RowName(znDisplayPropertiesGrid::kOutputCategory,
                                                          DP_MAX_SIZE_ON_DIAGRAM))
             ? math->GetResultSizeLevel()
             : startLevel;
}
