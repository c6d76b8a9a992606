// The context menu's display-property submenus, built from the selection's shared properties,
// and the commands that apply a chosen value to the selected items.
#include "dialogs/znDisplayPropertiesMenuManager.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/windowid.h>

#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"
#include "document/results/znResultSettings.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "toolkit/ColorDB.h"
#include "toolkit/wxColorChoiceDialog.h"
#include "view/modes/znVisibilityConditionAsker.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znDisplayPropertiesMenuManagerFile {

// The translated labels double as identifiers. ApplyTextFont and ApplyOutputOption compare the
// name in the event data with T() of the same text, so menu and handler must use the same source
// string.
wxString T(const char* text) {
  return wxGetTranslation(text);
}

// Labels ordered by their UTF-16 code units, without any locale collation.
std::u16string Utf16(const wxString& text) {
  std::u16string out;
  for (const wxUniChar c : text) {
    const std::uint32_t code = c.GetValue();
    // Code points past the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600 after the
    // subtraction, whose upper bits give 0xD83D and whose lower ten bits give 0xDE00. Such
    // characters therefore sort before U+E000 and above.
    if (code >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

// Submenus by label; each owned by the map until it is attached to a menu.
class LabelledMenus {
 public:
  // Deletes the menus that were not handed on. Code that attaches one elsewhere must null or drop
  // its entry, because the new parent owns it and it would be deleted twice.
  ~LabelledMenus() {
    for (auto& [key, entry] : menus) delete entry.second;
  }
  // A later menu with an equal label replaces the earlier one.
  void Put(const wxString& label, wxMenu* menu) {
    auto& slot = menus[Utf16(label)];
    delete slot.second;
    slot = {label, menu};
  }
  // An equal label already present keeps its menu.
  void PutIfAbsent(const wxString& label, wxMenu* menu) {
    auto found = menus.find(Utf16(label));
    if (found != menus.end()) {
      // The caller has given the menu away, so one that is not kept has to be deleted here.
      delete menu;
      return;
    }
    menus[Utf16(label)] = {label, menu};
  }
  // A null menu is a valid entry and stands for a plain item without a submenu.
  std::map<std::u16string, std::pair<wxString, wxMenu*>> menus;
};

znDisplayPropertyMask Bit(int position) {
  return znDisplayPropertyMask{position};
}

long AsLong(const wxVariant& value) {
  long out = 0;
  // A missing value, or one that is no number, counts as 0, which the yes/no commands read as No.
  if (value.IsNull() || !value.Convert(&out)) return 0;
  return out;
}

wxColour AsColour(const wxVariant& value) {
  wxColour colour;
  if (value.GetType() == "wxColour") colour << value;
  return colour;
}

// What one command gathers while it runs.
struct Command {
  // The sets hold raw pointers to detect repeats, the vectors hold the handles in the order of
  // first use. An item that is in the selection twice is so listed once.
  std::set<znItem*> redrawSeen, transparencySeen;
  std::vector<znItemHandle> redraw, transparency;
  bool axisUnits = false;
  znDrawView* view = nullptr;
  void Redraw(const znItemHandle& item, znItem* raw) {
    if (redrawSeen.insert(raw).second) redraw.push_back(item);
  }
  void Transparency(const znItemHandle& item, znItem* raw) {
    if (transparencySeen.insert(raw).second) transparency.push_back(item);
  }
};

// What a change needs besides storing the record; OnSetProperty carries it out. With none there is
// no extra step, but the document is still marked modified and the view updated.
enum class Effect { none, redraw, transparency, units, subdivisions, trace };

// One property of the dispatch: the first bit of the entry's mask that a row names picks it.
struct Applier {
  int bit;
  Effect effect;
  // Reads the effective value for the category, compares, stores on a difference; true when
  // the record changed.
  std::function<bool(znDisplayProperties&, int category, const znEventData&)> apply;
};

// The getter takes a category and the setter does not: the comparison is with the value in effect
// for the item's category, while the new value goes into the record itself. The member pointers
// are captured by copy because the result outlives this call in the static table.
template <class Get, class Set>
auto LongApplier(Get get, Set set) {
  return [get, set](znDisplayProperties& record, int category, const znEventData& data) {
    const int value = static_cast<int>(AsLong(data.value));
    if ((record.*get)(category) == value) return false;
    (record.*set)(value);
    return true;
  };
}

template <class Get, class Set>
auto BoolApplier(Get get, Set set) {
  return [get, set](znDisplayProperties& record, int category, const znEventData& data) {
    const bool value = AsLong(data.value) != 0;
    if ((record.*get)(category) == value) return false;
    (record.*set)(value);
    return true;
  };
}

template <class Get, class Set>
auto ColourApplier(Get get, Set set) {
  return [get, set](znDisplayProperties& record, int category, const znEventData& data) {
    const wxColour value = AsColour(data.value);
    if ((record.*get)(category) == value) return false;
    (record.*set)(value);
    return true;
  };
}

// One property bit serves two menus, so the label tells them apart: "Text Size" carries a point
// size, "Text Style" one of the codes 92, 93 and 3. A command with another name leaves the record
// alone.
bool ApplyTextFont(znDisplayProperties& record, int category, const znEventData& data) {
  // Starting from the font in effect keeps its other attributes when only the size or one style
  // changes.
  wxFont font = record.GetTextFont(category);
  const long value = AsLong(data.value);
  if (data.name == T("Text Size")) {
    if (font.GetPointSize() == value) return false;
    font.SetPointSize(static_cast<int>(value));
    record.SetTextFont(font);
    return true;
  }
  if (data.name != T("Text Style")) return false;
  // Each item toggles from its own state.
  if (value == 3)
    font.SetUnderlined(!font.GetUnderlined());
  else if (value == 92)
    font.SetWeight(font.GetWeight() == wxFONTWEIGHT_BOLD ? wxFONTWEIGHT_NORMAL : wxFONTWEIGHT_BOLD);
  else if (value == 93)
    font.SetStyle(font.GetStyle() == wxFONTSTYLE_ITALIC ? wxFONTSTYLE_NORMAL : wxFONTSTYLE_ITALIC);
  record.SetTextFont(font);
  return true;
}

bool ApplyShowSymbol(znDisplayProperties& record, int category, const znEventData& data) {
  // The menu asks whether to show, the record stores whether to hide. Yes sends 1 and makes hide
  // false; No sends 0 and makes it true.
  const bool hide = AsLong(data.value) == 0;
  if (record.GetHideSymbol(category) == hide) return false;
  record.SetHideSymbol(hide);
  return true;
}

bool ApplyVisibilityCondition(znDisplayProperties& record, int category, const znEventData& data) {
  const wxString text = data.value.IsNull() ? wxString() : data.value.GetString();
  // The old text is read and the new one stored in the same angle mode. With two modes, an
  // unchanged condition could look different.
  const int form = GetAngleMode();
  if (record.GetVisibilityCondition(category, form) == text) return false;
  record.SetVisibilityCondition(text, form);
  return true;
}

using P = znDisplayProperties;

const std::vector<Applier>& Appliers() {
  // Built on the first call and then shared. OnSetProperty stops at the first row whose bit is in
  // the mask, so the order would decide for a mask with several bits; the masks made by Bit() hold
  // one.
  static const std::vector<Applier> table = {
      {DP_FILL_STYLE, Effect::redraw, LongApplier(&P::GetFillStyle, &P::SetFillStyle)},
      {DP_LINE_WIDTH, Effect::redraw, LongApplier(&P::GetLineWidth, &P::SetLineWidth)},
      {DP_LINE_STYLE, Effect::redraw, LongApplier(&P::GetLineStyle, &P::SetLineStyle)},
      {DP_ARROW_PLACEMENT, Effect::redraw,
       LongApplier(&P::GetArrowPlacement, &P::SetArrowPlacement)},
      {DP_ARROW_SIZE, Effect::redraw, LongApplier(&P::GetArrowSize, &P::SetArrowSize)},
      {DP_LINE_COLOUR, Effect::redraw, ColourApplier(&P::GetLineColour, &P::SetLineColour)},
      {DP_POINT_COLOUR, Effect::redraw, ColourApplier(&P::GetPointColour, &P::SetPointColour)},
      {DP_POINT_TRACE, Effect::trace, BoolApplier(&P::GetPointTrace, &P::SetPointTrace)},
      {DP_FILL_COLOUR, Effect::redraw, ColourApplier(&P::GetFillColour, &P::SetFillColour)},
      {DP_POINT_SIZE, Effect::redraw, LongApplier(&P::GetPointSize, &P::SetPointSize)},
      {DP_TEXT_COLOUR, Effect::none, ColourApplier(&P::GetTextColour, &P::SetTextColour)},
      {DP_TEXT_FONT, Effect::none, ApplyTextFont},
      {DP_TRANSPARENCY, Effect::transparency,
       LongApplier(&P::GetTransparency, &P::SetTransparency)},
      {DP_TIC_COUNT, Effect::none, LongApplier(&P::GetTicCount, &P::SetTicCount)},
      {DP_SHOW_ARROWHEADS, Effect::none, BoolApplier(&P::GetShowArrowheads, &P::SetShowArrowheads)},
      {DP_HIDE_SYMBOL, Effect::none, ApplyShowSymbol},
      {DP_PINNED, Effect::none, BoolApplier(&P::GetPinned, &P::SetPinned)},
      {DP_AXIS_SUBDIVISIONS, Effect::subdivisions,
       LongApplier(&P::GetAxisSubdivisions, &P::SetAxisSubdivisions)},
      {DP_ANGLE_CONGRUENCE_STYLE, Effect::none,
       LongApplier(&P::GetAngleCongruenceStyle, &P::SetAngleCongruenceStyle)},
      {DP_AXIS_LABELS, Effect::none, BoolApplier(&P::GetAxisLabels, &P::SetAxisLabels)},
      {DP_AXIS_UNITS, Effect::units, LongApplier(&P::GetAxisUnits, &P::SetAxisUnits)},
      {DP_VISIBILITY_CONDITION, Effect::none, ApplyVisibilityCondition},
  };
  return table;
}

// The three output options; true when the item's options changed.
bool ApplyOutputOption(znItem& item, const znEventData& data) {
  znResultSettings options;
  if (!item.GetResultSettings(options)) return false;
  const bool value = AsLong(data.value) != 0;
  // These options have no row in Appliers(), so the translated label picks them. The field is
  // inverted here: Yes with substitute 1 compares false with true and stores substitute 0.
  if (data.name == T("Use Intermediate Variables")) {
    if ((options.substitute == 0) == value) return false;
    options.substitute = value ? 0 : 1;
  } else if (data.name == T("Show Name")) {
    if (options.IsShowName() == value) return false;
    options.name = value ? 1 : 0;
  } else if (data.name == T("Use Assumptions")) {
    if ((options.assumptions != 0) == value) return false;
    options.assumptions = value ? 1 : 0;
  } else {
    // The name belongs to some other command. An output item gets here when, for example, its line
    // colour is being set.
    return false;
  }
  item.SetResultSettings(options);
  return true;
}

// Category 4 is the calculation output and 34 the mechanics output. BuildPropertyMenus uses this
// test to offer the options, and OnSetProperty uses it to apply them.
bool HasOutputOptions(int category) {
  return category == 4 || category == 34;
}

}  // namespace znDisplayPropertiesMenuManagerFile

znDisplayPropertiesMenuManager::znDisplayPropertiesMenuManager() {
  Pool();
}

const std::vector<int>& znDisplayPropertiesMenuManager::Pool() {
  // Reserved once, on the first call, and shared by all managers. ReserveId returns the first id
  // of a consecutive run, from which the others are counted up.
  static const std::vector<int> pool = [] {
    std::vector<int> ids;
    const int first = wxIdManager::ReserveId(kPoolSize);
    for (unsigned index = 0; index < kPoolSize; ++index)
      ids.push_back(first + static_cast<int>(index));
    return ids;
  }();
  return pool;
}

int znDisplayPropertiesMenuManager::NextMenuId() {
  // Ids are handed out in order and used again from the start by the next BuildPropertyMenus. Past
  // kPoolSize they are reserved one at a time, so a long colour list still gets its ids.
  if (idsUsed < kPoolSize) return Pool()[idsUsed++];
  return wxIdManager::ReserveId(1);
}

void znDisplayPropertiesMenuManager::Insert(znDrawView& shownBy, wxMenu& menu, std::size_t position,
                                            const std::list<znItemHandle>& items) {
  if (items.empty()) return;
  // Kept for the handlers, which run when an entry is chosen, after this method has returned. The
  // view therefore has to outlive the menu.
  view = &shownBy;
  AddPropertyMenus(menu, static_cast<int>(position), items);
}

void znDisplayPropertiesMenuManager::AddPropertyMenus(wxMenu& menu, int position,
                                                      const std::list<znItemHandle>& selection) {
  // Starts full and shrinks with each item, so a property submenu is offered only for what the
  // whole selection shares.
  znDisplayPropertyMask common = znDisplayPropertyMask::All();
  znDisplayProperties record;
  znItemHandle single;
  int category = -1;
  if (selection.size() == 1) single = selection.front();
  for (const znItemHandle& handle : selection) {
    const std::shared_ptr<znItem> item = handle.lock();
    // Handles whose item is gone are skipped. If none is left, category stays -1 and the menu is
    // not touched.
    if (!item) continue;
    category = item->GetDisplayCategory();
    znDisplayPropertyMask extra, allowed = znDisplayPropertyMask::All();
    item->GetPropertyMasks(extra, allowed);
    // A bit survives if the category or extra names it, allowed keeps it, and the items before
    // this one had it too. An item can so add to its category's properties as well as withhold
    // some.
    common &= (znDisplayProperties::GetApplicableProperties(category) | extra) & allowed;
    // Record and category are overwritten on each turn, so with several items the values marked in
    // the menus are those of the last one still present.
    if (const znDisplayProperties* own = item->GetDisplayProperties())
      record = *own;
    else
      record = znDisplayProperties();
  }
  if (category != -1) BuildPropertyMenus(menu, position, common, record, category, single);
}

wxMenu* znDisplayPropertiesMenuManager::CreateChoiceMenu(
    const wxString& label, const std::vector<int>& values, const std::vector<wxString>& labels,
    int current, const znDisplayPropertyMask& mask, wxItemKind kind) {
  auto* submenu = new wxMenu;
  // Values and labels run in parallel, and the shorter list sets the number of entries.
  for (std::size_t index = 0; index < values.size() && index < labels.size(); ++index) {
    const int id = NextMenuId();
    wxMenuItem* entry = submenu->Append(id, labels[index], wxString(), kind);
    if (values[index] == current) entry->Check(true);
    // Bound on the menu that holds the entry, so the binding ends with the menu.
    submenu->Bind(wxEVT_MENU, &znDisplayPropertiesMenuManager::OnSetProperty, this, id, id,
                  new znEventData(label, wxVariant(static_cast<long>(values[index])), mask));
  }
  return submenu;
}

wxMenu* znDisplayPropertiesMenuManager::CreateColourMenu(const wxString& label,
                                                         const wxColour& current,
                                                         const znDisplayPropertyMask& mask) {
  ColorDB* colours = ColorDB::Get();
  if (!colours || colours->GetCount() == 0) return nullptr;
  auto* submenu = new wxMenu;
  for (std::size_t index = 0; index < colours->GetCount(); ++index) {
    const wxColour colour = colours->GetColour(index);
    const int id = NextMenuId();
    // The toolkit here shows no picture beside a radio entry, so the entry is its name alone.
    wxMenuItem* entry =
        submenu->Append(id, colours->GetColourText(index), wxString(), wxITEM_RADIO);
    if (colour == current) entry->Check(true);
    wxVariant value;
    value << colour;
    // The binding owns its data object and deletes it when it ends, so each entry needs an object
    // of its own.
    submenu->Bind(wxEVT_MENU, &znDisplayPropertiesMenuManager::OnSetProperty, this, id, id,
                  new znEventData(label, value, mask));
  }
  submenu->AppendSeparator();
  const int edit = NextMenuId();
  submenu->Append(edit, znDisplayPropertiesMenuManagerFile::T("Edit color list..."));
  submenu->Bind(wxEVT_MENU, &znDisplayPropertiesMenuManager::OnEditColourList, this, edit, edit);
  return submenu;
}

void znDisplayPropertiesMenuManager::BuildPropertyMenus(wxMenu& menu, int position,
                                                        const znDisplayPropertyMask& common,
                                                        const znDisplayProperties& record,
                                                        int category, const znItemHandle& single) {
  using namespace znDisplayPropertiesMenuManagerFile;
  // The ids of the previous menu are used again. This works because the bindings sit on the menus
  // and end with them, so the earlier menu must no longer be in use.
  idsUsed = 0;
  // Entries gather in loose until group() moves them into one submenu of groups. Those added after
  // the last group stay in loose and go to the top level.
  LabelledMenus loose, groups;
  const auto has = [&common](std::initializer_list<int> bits) {
    for (const int bit : bits)
      if (common.Test(bit)) return true;
    return false;
  };
  const std::vector<wxString> oneToFive = {"1", "2", "3", "4", "5"};
  const std::vector<int> oneToFiveValues = {1, 2, 3, 4, 5};
  const std::vector<int> yesNoValues = {1, 0};
  const std::vector<wxString> yesNo = {T("Yes"), T("No")};
  const auto radio = [&](const char* label, const std::vector<int>& values,
                         const std::vector<wxString>& labels, int current, int bit) {
    loose.Put(T(label),
              CreateChoiceMenu(T(label), values, labels, current, Bit(bit), wxITEM_RADIO));
  };
  const auto colour = [&](const char* label, const wxColour& current, int bit) {
    // Without a colour list the property is a plain entry without a submenu.
    loose.Put(T(label), CreateColourMenu(T(label), current, Bit(bit)));
  };
  // Takes over whatever is in loose at that moment, so the condition before each call must name
  // the same properties as the entries above it. A property left out there could let its entry
  // slip into the next group.
  const auto group = [&](const wxString& label) {
    auto* submenu = new wxMenu;
    // Goes by the order of the map, so the entries are sorted by label whatever order they were
    // added in: Line Color, Line Style, Line Thickness.
    for (auto& [key, entry] : loose.menus) {
      if (entry.second)
        submenu->Append(wxID_ANY, entry.first, entry.second);
      else
        submenu->Append(wxID_ANY, entry.first);
    }
    // The submenu owns these menus now. Clearing the map drops the pointers without deleting them.
    loose.menus.clear();
    groups.Put(label, submenu);
  };

  if (has({DP_LINE_WIDTH}))
    radio("Line Thickness", oneToFiveValues, oneToFive, record.GetLineWidth(category),
          DP_LINE_WIDTH);
  if (has({DP_LINE_STYLE}))
    radio("Line Style", {100, 101, 102, 103, 104},
          {T("Solid"), T("Dot"), T("Long Dash"), T("Short Dash"), T("Dot Dash")},
          record.GetLineStyle(category), DP_LINE_STYLE);
  if (has({DP_LINE_COLOUR})) colour("Line Color", record.GetLineColour(category), DP_LINE_COLOUR);
  if (has({DP_LINE_COLOUR, DP_LINE_STYLE, DP_LINE_WIDTH})) group(T("Line Properties"));

  if (has({DP_FILL_STYLE}))
    radio(
        "Fill Style", {100, 106, 111, 112, 113, 114, 115, 116},
        {T("Solid"), T("None"), T("Backward diagonal hatch"), T("Cross-diagonal hatch"),
         T("Forward diagonal hatch"), T("Cross hatch"), T("Horizontal hatch"), T("Vertical hatch")},
        record.GetFillStyle(category), DP_FILL_STYLE);
  if (has({DP_FILL_COLOUR})) colour("Fill Color", record.GetFillColour(category), DP_FILL_COLOUR);
  if (has({DP_TRANSPARENCY})) {
    std::vector<int> values;
    std::vector<wxString> labels;
    for (int percent = 0; percent <= 100; percent += 10) {
      values.push_back(percent);
      labels.push_back(wxString::Format("%d%%", percent));
    }
    radio("Transparency", values, labels, record.GetTransparency(category), DP_TRANSPARENCY);
  }
  if (has({DP_FILL_COLOUR, DP_FILL_STYLE, DP_TRANSPARENCY})) group(T("Fill Properties"));

  const bool symbols = category == 33;
  if (has({DP_POINT_COLOUR}))
    colour("Point Color", record.GetPointColour(category), DP_POINT_COLOUR);
  if (has({DP_POINT_SIZE}))
    radio(symbols ? "Symbol Size" : "Point Size", oneToFiveValues, oneToFive,
          record.GetPointSize(category), DP_POINT_SIZE);
  if (has({DP_POINT_TRACE}))
    radio("Point Trace", yesNoValues, yesNo, record.GetPointTrace(category) ? 1 : 0,
          DP_POINT_TRACE);
  if (has({DP_POINT_COLOUR, DP_POINT_SIZE, DP_POINT_TRACE}))
    group(T(symbols ? "Symbol Properties" : "Point Properties"));

  if (has({DP_TEXT_COLOUR})) colour("Text Color", record.GetTextColour(category), DP_TEXT_COLOUR);
  if (has({DP_TEXT_FONT})) {
    const wxFont font = record.GetTextFont(category);
    std::vector<int> sizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    std::vector<wxString> labels;
    for (const int size : sizes) labels.push_back(wxString::Format("%d", size));
    radio("Text Size", sizes, labels, font.GetPointSize(), DP_TEXT_FONT);
    // The styles are independent of each other, hence check entries and not radio ones. The -1
    // matches no code, so the ticks are left to the loop below.
    wxMenu* style =
        CreateChoiceMenu(T("Text Style"), {92, 93, 3}, {T("Bold"), T("Italic"), T("Underline")}, -1,
                         Bit(DP_TEXT_FONT), wxITEM_CHECK);
    // In the order of the codes above: 92 bold, 93 italic, 3 underline. Reordering one list
    // without the other would tick the wrong entries.
    const bool states[] = {font.GetWeight() == wxFONTWEIGHT_BOLD,
                           font.GetStyle() == wxFONTSTYLE_ITALIC, font.GetUnderlined()};
    for (std::size_t index = 0; index < style->GetMenuItemCount() && index < 3; ++index)
      style->FindItemByPosition(index)->Check(states[index]);
    loose.Put(T("Text Style"), style);
  }
  if (has({DP_TEXT_COLOUR, DP_TEXT_FONT})) group(T("Text Properties"));

  if (has({DP_AXIS_LABELS}))
    radio("Show Labels", yesNoValues, yesNo, record.GetAxisLabels(category) ? 1 : 0,
          DP_AXIS_LABELS);
  if (has({DP_AXIS_SUBDIVISIONS}))
    radio("Subdivisions", {999, 0, 2, 5, 10}, {T("Auto"), T("None"), "2", "5", "10"},
          record.GetAxisSubdivisions(category), DP_AXIS_SUBDIVISIONS);
  if (has({DP_AXIS_UNITS}))
    radio("Units", {0, 1, 2, 3}, {T("Decimal"), T("Degrees"), T("Radians"), T("Radians/3")},
          record.GetAxisUnits(category), DP_AXIS_UNITS);
  if (has({DP_AXIS_SUBDIVISIONS, DP_AXIS_UNITS, DP_AXIS_LABELS})) group(T("Axis Properties"));

  if (HasOutputOptions(category)) {
    znResultSettings options;
    const std::shared_ptr<znItem> item = single.lock();
    // With several items selected, or one that gives no settings, known is false and the three
    // entries show Yes.
    const bool known = item && item->GetResultSettings(options);
    radio("Use Assumptions", yesNoValues, yesNo, !known || options.assumptions != 0 ? 1 : 0,
          DP_USE_ASSUMPTIONS);
    radio("Use Intermediate Variables", yesNoValues, yesNo,
          !known || options.substitute == 0 ? 1 : 0, DP_USE_INTERMEDIATE_VARIABLES);
    radio("Show Name", yesNoValues, yesNo, !known || options.IsShowName() ? 1 : 0, DP_SHOW_NAME);
    group(T("Output Properties"));
  }

  if (has({DP_ARROW_PLACEMENT})) {
    if (category == 11)
      radio("Axis Arrow", {0, 1, 2}, {T("No"), T("Arrow"), T("Arrow And Label")},
            record.GetArrowPlacement(category), DP_ARROW_PLACEMENT);
    else
      radio(
          "Arrow Heads", {0, 1, 2, 3, 4},
          {T("None"), T("Start Point"), T("End Point"), T("Mid Point"), T("Start And End Points")},
          record.GetArrowPlacement(category), DP_ARROW_PLACEMENT);
  }
  if (has({DP_ARROW_SIZE}))
    radio("Arrow Size", oneToFiveValues, oneToFive, record.GetArrowSize(category), DP_ARROW_SIZE);
  if (has({DP_TIC_COUNT}))
    radio("Tic/Arc Count", oneToFiveValues, oneToFive, record.GetTicCount(category), DP_TIC_COUNT);
  if (has({DP_SHOW_ARROWHEADS}))
    radio("Show Arrowheads", yesNoValues, yesNo, record.GetShowArrowheads(category) ? 1 : 0,
          DP_SHOW_ARROWHEADS);
  if (has({DP_PINNED}))
    radio("Pinned", yesNoValues, yesNo, record.GetPinned(category) ? 1 : 0, DP_PINNED);
  // The property hides while the entry shows, so the flag is turned round here and turned back in
  // ApplyShowSymbol.
  if (has({DP_HIDE_SYMBOL}))
    radio(category == 5 ? "Show Expression" : "Show Symbol", yesNoValues, yesNo,
          record.GetHideSymbol(category) ? 0 : 1, DP_HIDE_SYMBOL);
  if (has({DP_ANGLE_CONGRUENCE_STYLE}))
    radio("Congruence Style", {0, 1}, {T("Arcs"), T("Tics")},
          record.GetAngleCongruenceStyle(category), DP_ANGLE_CONGRUENCE_STYLE);

  // Goes straight into the menu, ahead of the sorted entries. The text in its event data is empty
  // until OnVisibilityCondition has asked the user for one.
  if (has({DP_VISIBILITY_CONDITION})) {
    const int id = NextMenuId();
    menu.Insert(static_cast<std::size_t>(position), id, T("Visibility Condition") + "...");
    ++position;
    menu.Bind(wxEVT_MENU, &znDisplayPropertiesMenuManager::OnVisibilityCondition, this, id, id,
              new znEventData(T("Visibility Condition"), wxVariant(wxString()),
                              Bit(DP_VISIBILITY_CONDITION)));
  }
  // Groups join the loose entries so that both are sorted together. PutIfAbsent has kept or
  // deleted the menu when it returns, so the slot is nulled at once; otherwise the destructor of
  // groups would delete it again.
  for (auto& [key, entry] : groups.menus) {
    loose.PutIfAbsent(entry.first, entry.second);
    entry.second = nullptr;
  }
  for (auto& [key, entry] : loose.menus) {
    if (entry.second)
      menu.Insert(static_cast<std::size_t>(position), wxID_ANY, entry.first, entry.second);
    else
      menu.Insert(static_cast<std::size_t>(position), wxID_ANY, entry.first);
    entry.second = nullptr;
    // Without this step each entry would be inserted in front of the one before it and the order
    // reversed.
    ++position;
  }
}

void znDisplayPropertiesMenuManager::OnSetProperty(wxCommandEvent& event) {
  using namespace znDisplayPropertiesMenuManagerFile;
  znDoc* document = view ? view->GetDoc() : nullptr;
  const auto* data = dynamic_cast<const znEventData*>(event.GetEventUserData());
  std::list<znItemHandle> selection;
  if (!document || !data || !document->CopySelection(selection)) return;
  // Made before the first item is touched and alive until the method returns. When nothing
  // changed, the early return below leaves discard as the constructor set it; the last line sets
  // it to 0 after a real change.
  znDocUndo undo(document, wxString::Format(T("Set %s"), data->name));
  Command command;
  bool changed = false, outputOptions = false;
  for (const znItemHandle& handle : selection) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (!item) continue;
    const int category = item->GetDisplayCategory();
    for (const Applier& applier : Appliers()) {
      if (!data->mask.Test(applier.bit)) continue;
      const znDisplayProperties* own = item->GetDisplayProperties();
      // A copy of the item's record, or a default one for an item that has none. The item receives
      // it only if the applier reports a difference.
      znDisplayProperties record = own ? *own : znDisplayProperties();
      // A value equal to the effective one leaves the record, and its set bits, alone.
      if (applier.apply(record, category, *data)) {
        item->SetDisplayProperties(record);
        changed = true;
        switch (applier.effect) {
          case Effect::redraw: command.Redraw(handle, item.get()); break;
          // Goes into both lists, so that the item's own envelope buffer is discarded as well as
          // the dependent ones.
          case Effect::transparency:
            command.Transparency(handle, item.get());
            command.Redraw(handle, item.get());
            break;
          case Effect::units: command.axisUnits = true; break;
          case Effect::subdivisions: view->gridDirty = true; break;
          case Effect::trace: document->UpdatePointTrace(handle); break;
          case Effect::none: break;
        }
      }
      // Stands outside the test for a change, so it also runs when the condition text stayed the
      // same.
      if (applier.bit == DP_VISIBILITY_CONDITION) document->ApplyVisibilityCondition(handle);
      break;
    }
    // The masks of the output options match no row of Appliers(), so those commands are carried
    // out here. For other commands on an output item the name matches none of the three and
    // nothing happens.
    if (HasOutputOptions(category) && ApplyOutputOption(*item, *data)) {
      changed = true;
      outputOptions = true;
    }
  }
  if (!changed) return;
  // Waits until the loop is done, so the results are updated once, with the options of all items
  // in place.
  if (outputOptions) document->UpdateSelectedResults(true);
  if (command.axisUnits) view->gridDirty = true;
  document->Modify(true);
  // The buffers are discarded before the view is updated, so that it does not draw from outdated
  // ones.
  if (znCanvas* canvas = view->GetCanvas()) {
    for (const znItemHandle& item : command.redraw) canvas->DiscardDependentEnvelopeBuffers(item);
    for (const znItemHandle& item : command.transparency) canvas->DiscardEnvelopeBuffer(item);
  }
  view->OnUpdate(view, nullptr);
  undo.discard = 0;
}

void znDisplayPropertiesMenuManager::OnVisibilityCondition(wxCommandEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  auto* data = dynamic_cast<znEventData*>(event.GetEventUserData());
  std::list<znItemHandle> selection;
  if (!document || !data || !document->CopySelection(selection)) return;
  const int form = GetAngleMode();
  // The text the dialog starts with: the shared condition, or nothing when two items differ.
  wxString common;
  bool first = true;
  for (const znItemHandle& handle : selection) {
    const std::shared_ptr<znItem> item = handle.lock();
    const znDisplayProperties* own = item ? item->GetDisplayProperties() : nullptr;
    const wxString text = item ? (own ? *own : znDisplayProperties())
                                     .GetVisibilityCondition(item->GetDisplayCategory(), form)
                               : wxString();
    // A flag marks the first item, because an empty text is itself a condition that later items
    // are compared with.
    if (first) {
      common = text;
      first = false;
    } else if (item && text != common) {
      common.clear();
      break;
    }
  }
  znVisibilityConditionAsker* asker = znVisibilityConditionAsker::Get();
  bool visible = true;
  if (!asker || !asker->Ask(view->GetCanvas(), visible, common)) return;
  // Puts the answer into the data object of the binding, where OnSetProperty finds it through the
  // same event. It has to be set before that call, and the next use of the entry overwrites it.
  data->value = wxVariant(common);
  OnSetProperty(event);
}

void znDisplayPropertiesMenuManager::OnEditColourList(wxCommandEvent&) {
  // CreateColourMenu reads the colour list each time it runs, so a change to that list appears
  // when the menu is next built.
  wxColorChoiceDialog dialog(nullptr);
  dialog.ShowModal();
}
