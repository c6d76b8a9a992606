// The mechanics settings grid: unit system, gravity and time rows for the current figure and as
// defaults; a named unit system fills in and locks gravity and its units flag.
#include "dialogs/znMechanicsUnitsGrid.h"

#include <map>

#include <wx/intl.h>
#include <wx/propgrid/props.h>

#include "dialogs/znPropertyEditors.h"
#include "document/znNumericHelpers.h"

namespace znMechanicsUnitsGrid_cpp {

// The id becomes the second half of a property's name and selects its editor in AddGroup, so it
// must stay untranslated; the label is what gets translated.
struct Row {
  const char* id;
  const char* label;
};
// The order here is the order on screen, and both groups are built from this one table.
constexpr Row kUnitRows[] = {
    {"SYSTEM", "System"},
    {"GRAVITY_VARIABLE", "Gravity Variable"},
    {"GRAVITY_VALUE", "Gravity Value"},
    {"DIFFERENTIAL_EQUATION_PREFIX", "Differential Equation Prefix"},
    {"TIME_VARIABLE", "Time Variable"},
    {"TIME_VALUE", "Time Value"},
    {"ANGLE", "Angle To Horizontal"},
    {"UNITS", "Gravitational Units"},
};

// Translated once for the run.
const wxString& Translated(const char* text) {
  // The key is the address of the text, not its characters, so callers must pass string literals
  // or other storage that lasts for the run. References handed out stay valid because map entries
  // do not move.
  static std::map<const char*, wxString> kept;
  auto found = kept.find(text);
  if (found == kept.end()) found = kept.emplace(text, wxGetTranslation(text)).first;
  return found->second;
}

// The number beside each entry is what OnChanged reads back and passes to ApplyUnitSystem, so 0 to
// 3 must agree with the numbering GravityForLengthUnit expects.
wxPGChoices Systems() {
  wxPGChoices choices;
  choices.Add("SI (m/kg/sec)", 0);
  choices.Add("CGS (cm/kg/sec)", 1);
  choices.Add("FPS (ft/lbs/sec)", 2);
  choices.Add("IPS (in/lbs/sec)", 3);
  choices.Add(Translated("Custom"), znMechanicsUnitsGrid::kCustom);
  return choices;
}

}  // namespace znMechanicsUnitsGrid_cpp

using namespace znMechanicsUnitsGrid_cpp;

znMechanicsUnitsGrid::znMechanicsUnitsGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size)
    : wxPropertyGrid(parent, id, pos, size) {
  AddGroup(true);
  AddGroup(false);
  Bind(wxEVT_PG_CHANGED, &znMechanicsUnitsGrid::OnChanged, this);
}

// The prefix keeps the names unique within one grid: SYSTEM appears as CURRENT_SYSTEM and as
// DEFAULT_SYSTEM.
wxString znMechanicsUnitsGrid::RowName(bool current, const char* id) {
  return wxString(current ? "CURRENT_" : "DEFAULT_") + id;
}

void znMechanicsUnitsGrid::AddGroup(bool current) {
  Append(new wxPropertyCategory(Translated(current ? "Current" : "Default"),
                                current ? "CURRENT" : "DEFAULT"));
  Group& group = groups[current ? 0 : 1];
  for (const Row& row : kUnitRows) {
    const wxString label = Translated(row.label), name = RowName(current, row.id);
    const wxString id = row.id;
    wxPGProperty* made = nullptr;
    // Ids without a branch of their own become text rows: TIME_VARIABLE starts as "t",
    // GRAVITY_VARIABLE and DIFFERENTIAL_EQUATION_PREFIX as "g".
    if (id == "SYSTEM") {
      wxPGChoices systems = Systems();
      // Starting as Custom matches the gravity and units rows, which are created unlocked.
      made = new wxEnumProperty(label, name, systems, kCustom);
    } else if (id == "GRAVITY_VALUE") {
      made = group.gravity = new wxFloatProperty(label, name, 9.80665);
    } else if (id == "UNITS")
      made = group.units = new wxIntProperty(label, name, 0);
    else if (id == "TIME_VALUE" || id == "ANGLE")
      made = new wxFloatProperty(label, name, 0);
    else
      made = new wxStringProperty(label, name, id == "TIME_VARIABLE" ? "t" : "g");
    // The grid owns the property from here on; the pointers in the group are borrowed and last as
    // long as the row.
    Append(made);
  }
}

void znMechanicsUnitsGrid::ApplyUnitSystem(int system, bool current) {
  const Group& group = groups[current ? 0 : 1];
  if (!group.gravity || !group.units) return;
  if (system == kCustom) {
    EnableProperty(group.gravity, true);
    EnableProperty(group.units, true);
    return;
  }
  ZQReal gravity(0);
  std::uint8_t imperial = 0;
  GravityForLengthUnit(system, gravity, imperial);
  // Setting a property's value from code raises no change event, so OnChanged is not entered
  // again.
  group.gravity->SetValue(wxVariant(gravity.value));
  group.units->SetValue(wxVariant(long(imperial)));
  // An editor open on one of the two rows would otherwise go on showing the old value.
  RefreshEditor();
  EnableProperty(group.gravity, false);
  EnableProperty(group.units, false);
}

void znMechanicsUnitsGrid::OnChanged(wxPropertyGridEvent& event) {
  event.Skip();
  wxPGProperty* row = event.GetProperty();
  if (!row) return;
  const wxString name = row->GetName();
  // Both names are compared because the two system rows share this handler; a change in any other
  // row matches neither.
  for (bool current : {true, false})
    if (name == RowName(current, "SYSTEM"))
      ApplyUnitSystem(static_cast<int>(row->GetValue().GetLong()), current);
}
