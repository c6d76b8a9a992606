// The per-category display defaults: one record per display category, built in at start-up,
// overlaid with the user's saved defaults, written back at exit.
#include "document/items/znDisplayDefaults.h"

#include <array>
#include <memory>

#include <wx/colour.h>
#include <wx/confbase.h>
#include <wx/font.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDisplayPropertyKeys.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxConfigEx.h"

namespace {

using Table = std::array<znDisplayProperties, znDisplayProperties::kCategories>;

// The one set of data behind the static functions of znDisplayDefaults. Two flags go with the
// table because the setters used while loading are the same ones used later, and only the later
// calls may count as changes.
struct State {
  // Null before Create and after Free; Entry then answers null and the getters fall back to the
  // built-in values.
  std::unique_ptr<Table> table;
  // Whether the saved defaults have been loaded, and a default changed since.
  bool loaded = false;
  // Read only by Save, to decide whether an unreadable settings file may be replaced.
  bool changed = false;
};

// The state is built on the first call, so it does not depend on the order in which other static
// objects are set up.
State& TheState() {
  static State state;
  return state;
}

// The keys in the order they are written.
constexpr int kSaved[] = {DP_FILL_COLOUR,
                          DP_FILL_STYLE,
                          DP_LINE_COLOUR,
                          DP_LINE_STYLE,
                          DP_LINE_WIDTH,
                          DP_ARROW_PLACEMENT,
                          DP_ARROW_STYLE,
                          DP_SHOW_ARROWHEADS,
                          DP_ARROW_SIZE,
                          DP_POINT_COLOUR,
                          DP_POINT_SIZE,
                          DP_POINT_TRACE,
                          DP_TEXT_COLOUR,
                          DP_TEXT_FONT,
                          DP_VISIBLE,
                          DP_AXIS_SUBDIVISIONS,
                          DP_ANGLE_MODE,
                          DP_LINE_EQUATION_STYLE,
                          DP_PINNED,
                          DP_INT_VAR_COMPLEXITY,
                          DP_PRECISION_TYPE,
                          DP_DECIMAL_DIGITS,
                          DP_ANGLE_DEGREES,
                          DP_TRANSPARENCY,
                          DP_HIDE_DURING_DRAG,
                          DP_SMARTBOARD_MODE,
                          DP_TIC_COUNT,
                          DP_HIDE_SYMBOL,
                          DP_ANGLE_CONGRUENCE_STYLE,
                          DP_AXIS_LABELS};

namespace keys = znDisplayPropertyKeys;

// Older versions stored a line's width and style in one value: the width from bit 12 up.
constexpr int kCombinedStyleBits = 12;

// Tests one closed range, so the check holds only while the style constants lie between kSolid and
// kTransparent.
bool IsPenStyle(int v) {
  return v >= znDisplayProperties::kSolid && v <= znDisplayProperties::kTransparent;
}
// Leaves out the stipple styles, which need a bitmap that a stored number cannot supply.
bool IsBrushStyle(int v) {
  return v == wxBRUSHSTYLE_SOLID || v == wxBRUSHSTYLE_TRANSPARENT ||
         (v >= wxBRUSHSTYLE_FIRST_HATCH && v <= wxBRUSHSTYLE_LAST_HATCH);
}
// Far above what a figure draws with, below what would make drawing fail.
bool IsSize(int v) {
  // Both ends are allowed: 0 and 1000 pass, -1 and 1001 do not.
  return v >= 0 && v <= 1000;
}

// Whether a value read for the position may be taken: the toolkit refuses some, and a settings
// file is outside data.
bool Acceptable(int position, int v) {
  // Positions not listed pass unchecked here. The angle in degrees is one of them: SetInteger
  // itself refuses a value outside -359 to 359.
  switch (position) {
    case DP_FILL_STYLE: return IsBrushStyle(v);
    case DP_LINE_STYLE: return IsPenStyle(v);
    case DP_LINE_WIDTH:
    case DP_POINT_SIZE: return IsSize(v);
    // A percentage; TransparencyToAlpha clamps again when a brush is made.
    case DP_TRANSPARENCY: return v >= 0 && v <= 100;
    default: return true;
  }
}

// A width and style pair starting from the current ones: both entries, or the older combined
// value when only the style is there. Answers whether anything was read.
bool ReadStyleAndSize(wxConfigBase* store, const wxString& styleKey, const wxString& sizeKey,
                      int& style, int& width) {
  // Read into locals first, so a refused value never reaches the caller's style or width.
  int storedStyle = 0, storedWidth = 0;
  // Both entries are tried before either is used, since which of them exist decides how the style
  // number is to be read.
  const bool hasStyle = wxConfigEx::ReadInteger(store, styleKey, &storedStyle);
  const bool hasWidth = wxConfigEx::ReadInteger(store, sizeKey, &storedWidth);
  // A size entry that is there but malformed is no sign of the older form.
  if (hasStyle && !store->HasEntry(sizeKey) && storedStyle >= 0) {
    // For example, 8292 is 2 * 4096 + 100: the shift gives width 2 and the mask below leaves style
    // 100. A plain style below 4096 with no size entry gives width 0.
    storedWidth = storedStyle >> kCombinedStyleBits;
    // Must follow the shift, because it drops the bits that hold the width.
    storedStyle &= (1 << kCombinedStyleBits) - 1;
    // Width and style are judged separately: a width out of range keeps the current one while the
    // style may still be taken.
    if (IsSize(storedWidth)) width = storedWidth;
  } else if (hasWidth && IsSize(storedWidth)) {
    // The normal form, or a size stored without a style.
    width = storedWidth;
  }
  // Tested after the split, so the combined form is judged by its style bits alone.
  if (hasStyle && IsPenStyle(storedStyle)) style = storedStyle;
  // True also when the values were present but refused; style and width then still hold what the
  // caller passed in.
  return hasStyle || hasWidth;
}

// The dot is not a path separator for the store, so these entries stay in the category's own
// group.
wxString PlotKey(const char* member) {
  return wxString(keys::kPlotDisplayProperties) + "." + member;
}
// The layer number is padded to two digits, so layer 3 becomes ".03", and the suffix follows with
// nothing in between.
wxString SeriesKey(int k, const char* suffix) {
  return wxString::Format("%s.%02d%s", keys::kPlotDisplayProperties, k, suffix);
}
wxString TableKey(const char* member) {
  return wxString::Format("%s.%s", keys::kTableDisplayProperties, member);
}

// Expects the store's path to be at the category already. The key texts must match those in
// LoadPlot, or a saved value is not found again.
void SavePlot(wxConfigBase* store, const znPlotDisplayProperties& plot) {
  wxConfigEx::WriteColour(store, PlotKey("Text.Color"), plot.axesFontColour);
  wxConfigEx::WriteFont(store, PlotKey("Text.Font"), plot.axesFont);
  wxConfigEx::WriteColour(store, PlotKey("Line.Color"), plot.axesColour);
  store->Write(PlotKey("Line.Style"), long(plot.axesPenStyle));
  store->Write(PlotKey("Line.Size"), long(plot.axesPenWidth));
  // Each layer's colour is written along with its style and size, because LoadPlot passes over a
  // layer without a stored colour.
  for (int k = 0; k < znPlotDisplayProperties::kLayers; ++k) {
    store->Write(SeriesKey(k, keys::kStyle), long(plot.GetStyle(k)));
    store->Write(SeriesKey(k, keys::kSize), long(plot.GetWidth(k)));
    wxConfigEx::WriteColour(store, SeriesKey(k, keys::kColor), plot.GetColour(k));
  }
}

// The plot record comes in holding the current defaults, which stand wherever the store has
// nothing usable.
void LoadPlot(wxConfigBase* store, znPlotDisplayProperties& plot) {
  wxConfigEx::ReadColour(store, PlotKey("Text.Color"), &plot.axesFontColour);
  wxConfigEx::ReadFont(store, PlotKey("Text.Font"), &plot.axesFont);
  wxConfigEx::ReadColour(store, PlotKey("Line.Color"), &plot.axesColour);
  // The axes' style and width are updated in place, with the same fallback to the combined form as
  // an ordinary line.
  ReadStyleAndSize(store, PlotKey("Line.Style"), PlotKey("Line.Size"), plot.axesPenStyle,
                   plot.axesPenWidth);
  for (int k = 0; k < znPlotDisplayProperties::kLayers; ++k) {
    // A layer is taken only when its colour is stored.
    wxColour colour;
    if (!wxConfigEx::ReadColour(store, SeriesKey(k, keys::kColor), &colour)) continue;
    // The layer's current values are the starting point, so a stored colour alone changes nothing
    // but the colour.
    int style = plot.GetStyle(k), width = plot.GetWidth(k);
    ReadStyleAndSize(store, SeriesKey(k, keys::kStyle), SeriesKey(k, keys::kSize), style, width);
    // SetSeries takes the width before the style, the reverse of ReadStyleAndSize; both are int,
    // so a swap would compile unnoticed.
    plot.SetSeries(k, colour, width, style);
  }
}

// Uses the category path set by the caller, and the same key texts as LoadTable.
void SaveTable(wxConfigBase* store, const znTableDisplayProperties& table) {
  wxConfigEx::WriteColour(store, TableKey("Text.Color"), table.fontColour);
  wxConfigEx::WriteFont(store, TableKey("Text.Font"), table.font);
  store->Write(TableKey("Horz"), long(table.horizontalAlignment));
  store->Write(TableKey("Vert"), long(table.verticalAlignment));
  store->Write(TableKey("ShowLabel"), table.showRowLabels);
}

// Fonts and colours are read straight into the record; the alignments go through a local first
// because they must pass a range test.
void LoadTable(wxConfigBase* store, znTableDisplayProperties& table) {
  wxConfigEx::ReadColour(store, TableKey("Text.Color"), &table.fontColour);
  wxConfigEx::ReadFont(store, TableKey("Text.Font"), &table.font);
  // Shared by both alignments; it is looked at only after a read that succeeded.
  int v = 0;
  if (wxConfigEx::ReadInteger(store, TableKey("Horz"), &v) &&
      znTableDisplayProperties::IsHorizontalAlignment(v))
    table.horizontalAlignment = v;
  if (wxConfigEx::ReadInteger(store, TableKey("Vert"), &v) &&
      znTableDisplayProperties::IsVerticalAlignment(v))
    table.verticalAlignment = v;
  wxConfigEx::ReadBoolean(store, TableKey("ShowLabel"), &table.showRowLabels);
}

// Sets and restores the store's path around the work of one category.
class CategoryPath {
 public:
  // The old path is copied before it changes: GetPath refers to the store's own string, which
  // SetPath rewrites.
  CategoryPath(wxConfigBase* store, int category) : store_(store), saved_(store->GetPath()) {
    store_->SetPath(keys::CategoryPath(category));
  }
  // Runs on every way out of the block, so the next category starts from the original path again.
  ~CategoryPath() { store_->SetPath(saved_); }
  // Not copyable, since a second object would restore the path a second time, possibly in the
  // middle of other work.
  CategoryPath(const CategoryPath&) = delete;
  CategoryPath& operator=(const CategoryPath&) = delete;

 private:
  // Borrowed; the store must outlive this object.
  wxConfigBase* store_;
  wxString saved_;
};

// Asks the record for effective values, so a property the record leaves unset is written with its
// built-in value. Whether the property applies to the category plays no part.
void SaveCategory(wxConfigBase* store, const znDisplayProperties& d, int c) {
  CategoryPath path(store, c);
  for (int p : kSaved) {
    const wxString key = keys::KeyOf(p);
    // The kind picks the writer. Plot and table records are not in kSaved; they take many entries
    // each and follow after the loop.
    switch (znDisplayProperties::KindOf(p)) {
      case znDisplayValueKind::colour: wxConfigEx::WriteColour(store, key, d.Colour(p, c)); break;
      case znDisplayValueKind::integer: store->Write(key, long(d.Integer(p, c))); break;
      case znDisplayValueKind::boolean: store->Write(key, d.Boolean(p, c)); break;
      case znDisplayValueKind::font: wxConfigEx::WriteFont(store, key, d.GetTextFont(c)); break;
      default: break;
    }
  }
  // Still inside the category's path, which lasts until the function returns.
  SavePlot(store, d.GetPlotProperties(c));
  SaveTable(store, d.GetTableProperties(c));
}

// Overlays one category of the table with what the store holds. Properties are handled one by one,
// so a bad entry costs only its own value.
void LoadCategory(wxConfigBase* store, int c) {
  CategoryPath path(store, c);
  // Dereferenced without a test: the table must exist and c must be in range, as Load sees to. The
  // reference is to the live entry, so it shows the values set earlier in the loop.
  const znDisplayProperties& d = *znDisplayDefaults::Entry(c);
  for (int p : kSaved) {
    const wxString key = keys::KeyOf(p);
    switch (znDisplayProperties::KindOf(p)) {
      case znDisplayValueKind::colour: {
        wxColour colour;
        if (wxConfigEx::ReadColour(store, key, &colour))
          znDisplayDefaults::Entry(c)->SetColour(p, colour);
        break;
      }
      case znDisplayValueKind::integer: {
        if (p == DP_LINE_WIDTH) break;  // read with the style
        // Style and width are read as a pair because an older entry may hold both in the style's
        // value.
        if (p == DP_LINE_STYLE) {
          int style = d.GetLineStyle(c), width = d.GetLineWidth(c);
          if (ReadStyleAndSize(store, key, keys::KeyOf(DP_LINE_WIDTH), style, width)) {
            // The default setters report a change, but Load keeps the loaded flag false meanwhile,
            // so nothing is counted.
            znDisplayProperties::SetDefaultLineWidth(width, c);
            znDisplayProperties::SetDefaultLineStyle(style, c);
          }
          break;
        }
        int v = 0;
        // A missing, malformed or refused value skips the setter and leaves both the default and
        // its mask bit alone.
        if (wxConfigEx::ReadInteger(store, key, &v) && Acceptable(p, v))
          znDisplayDefaults::Entry(c)->SetInteger(p, v);
        break;
      }
      case znDisplayValueKind::boolean: {
        bool v = false;
        if (wxConfigEx::ReadBoolean(store, key, &v)) znDisplayDefaults::Entry(c)->SetBoolean(p, v);
        break;
      }
      case znDisplayValueKind::font: {
        // A font group read up to its first missing entry still gives what it held.
        wxFont font = d.GetTextFont(c);
        wxConfigEx::ReadFont(store, key, &font);
        // Set even when nothing was read; the category then keeps its effective font as a value of
        // its own.
        znDisplayProperties::SetDefaultTextFont(font, c);
        break;
      }
      default: break;
    }
  }
  // The getter returns a copy, so the changed record has to be handed back through the setter
  // below.
  znPlotDisplayProperties plot = d.GetPlotProperties(c);
  LoadPlot(store, plot);
  znDisplayProperties::SetDefaultPlotProperties(plot, c);
  znTableDisplayProperties table = d.GetTableProperties(c);
  LoadTable(store, table);
  znDisplayProperties::SetDefaultTableProperties(table, c);
}

// The table defaults: the built-in values except where the table starts otherwise; every
// property but permanent is set.
znDisplayProperties TableDefaults() {
  znDisplayProperties r;
  // The category passed is 0 but has no effect, because the built-in record has each of these
  // properties set and is never looked up further.
  for (int p = 0; p < znDisplayPropertyMask::kFirstResultSetting; ++p)
    if (p != DP_PERMANENT) r.TakeProperty(p, znDisplayProperties::BuiltIns(), 0);
  // These come after the loop, which would otherwise overwrite them with the built-in values.
  r.SetFillColour(wxColour(128, 255, 255));
  r.SetLineEquationStyle(0);
  r.SetTicCount(0);
  r.SetHideSymbol(false);
  r.SetShowArrowheads(false);
  r.SetPrecisionType(0);
  return r;
}

}  // namespace

// The pointer leads into the table itself. It stays valid through Init and Load, which change the
// records in place, and dies with Free.
znDisplayProperties* znDisplayDefaults::Entry(int category) {
  auto& table = TheState().table;
  if (!table || category < 0 || category >= znDisplayProperties::kCategories) return nullptr;
  return &(*table)[category];
}

bool znDisplayDefaults::Exists() {
  return TheState().table != nullptr;
}

// A second call keeps the existing table and its contents, so pointers handed out by Entry stay
// good.
void znDisplayDefaults::Create() {
  if (!TheState().table) TheState().table = std::make_unique<Table>();
}

// Discards earlier values in three steps: common defaults for each entry, category changes on top,
// then both flags cleared. A Load must come after it, or the saved values are lost.
void znDisplayDefaults::Init() {
  Create();
  State& state = TheState();
  const znDisplayProperties defaults = TableDefaults();
  for (auto& entry : *state.table) entry = defaults;

  // Below 16 bits the softer colours are replaced by plain ones such as blue, red or green.
  const bool deep = ScreenServices::Get().ScreenDepth() >= 16;
  const auto rgb = [](int r, int g, int b) { return wxColour(r, g, b); };
  const wxColour blue = rgb(0, 0, 255), black = rgb(0, 0, 0), grey = rgb(192, 192, 192),
                 red = rgb(255, 0, 0), green = rgb(0, 255, 0), white = rgb(255, 255, 255);
  auto& t = *state.table;
  // Sets style and width only; the colour stays whatever the entry already has.
  const auto solid = [](znDisplayProperties& d, int width) {
    d.SetLineStyle(znDisplayProperties::kSolid);
    d.SetLineWidth(width);
  };
  // Filled highlights: fill and line in one colour, solid 2-pixel line, 40% transparent.
  const auto highlight = [&](znDisplayProperties& d, const wxColour& colour) {
    d.SetFillColour(colour);
    d.SetLineColour(colour);
    solid(d, 2);
    // 40% transparent means an alpha of (100 - 40) * 255 / 100 = 153.
    d.SetTransparency(40);
  };

  // The index is the display category, the same number GetApplicableProperties switches on. What
  // is not set here keeps the value from TableDefaults.
  t[0].SetPointColour(blue);
  t[0].SetPointSize(3);
  solid(t[1], 2);
  t[1].SetArrowPlacement(0);
  t[1].SetArrowStyle(0);
  t[1].SetArrowSize(2);
  t[2].SetFillStyle(znDisplayProperties::kSolid);
  t[2].SetTransparency(40);
  // One colour for both line and text, chosen once by screen depth.
  const wxColour constraint = deep ? rgb(130, 130, 255) : blue;
  t[3].SetLineColour(constraint);
  t[3].SetTextColour(constraint);
  t[3].SetShowArrowheads(true);
  t[3].SetFillStyle(znDisplayProperties::kSolid);
  t[3].SetTransparency(40);
  t[4].SetLineColour(deep ? rgb(140, 140, 140) : black);
  t[4].SetTextColour(black);
  t[4].SetShowArrowheads(true);
  highlight(t[7], rgb(255, 128, 0));
  t[9].SetLineColour(grey);
  solid(t[9], 1);
  // Categories 9, 11 and 12 start hidden until a saved default or an item's own value shows them.
  t[9].SetVisible(false);
  t[10].SetLineColour(grey);
  t[10].SetLineStyle(znDisplayProperties::kDot);
  t[10].SetLineWidth(1);
  t[10].SetAxisSubdivisions(999);
  solid(t[11], 1);
  t[11].SetAxisSubdivisions(0);
  t[11].SetAxisLabels(true);
  t[11].SetAxisUnits(0);
  t[11].SetVisible(false);
  t[12].SetLineColour(black);
  t[12].SetLineStyle(znDisplayProperties::kDot);
  t[12].SetLineWidth(1);
  t[12].SetTextColour(black);
  t[12].SetVisible(false);
  highlight(t[13], deep ? rgb(255, 120, 96) : red);
  highlight(t[14], rgb(69, 235, 99));
  highlight(t[15], rgb(255, 252, 0));
  // Only colour and width change; the line style is the one TableDefaults gave.
  for (int c : {18, 19}) {
    t[c].SetLineColour(red);
    t[c].SetLineWidth(2);
  }
  highlight(t[20], deep ? rgb(176, 255, 176) : green);
  t[21].SetTransparency(40);
  t[22].SetPinned(true);
  t[23].SetLineColour(rgb(64, 64, 64));
  solid(t[23], 1);
  t[23].SetTextColour(rgb(180, 142, 196));
  t[24].SetLineColour(deep ? rgb(192, 165, 207) : green);
  t[24].SetLineStyle(znDisplayProperties::kDot);
  t[24].SetLineWidth(1);
  t[24].SetTextColour(rgb(180, 142, 196));
  t[25].SetShowArrowheads(true);
  t[26].SetLineColour(blue);
  solid(t[26], 2);
  t[26].SetFillStyle(znDisplayProperties::kTransparent);
  t[26].SetTransparency(40);
  for (int c : {27, 28}) {
    t[c].SetLineColour(blue);
    solid(t[c], 2);
  }
  solid(t[29], 2);
  t[29].SetFillStyle(znDisplayProperties::kTransparent);
  t[29].SetTransparency(40);
  solid(t[32], 2);
  t[32].SetArrowSize(2);
  const wxColour mechanics = rgb(128, 0, 255);
  t[33].SetLineColour(mechanics);
  t[33].SetTextColour(mechanics);
  t[33].SetFillColour(mechanics);
  t[33].SetFillStyle(znDisplayProperties::kSolid);
  t[33].SetTransparency(40);
  t[33].SetPointSize(2);
  t[34].SetLineColour(rgb(255, 0, 255));
  t[34].SetTextColour(rgb(255, 0, 255));
  t[34].SetPointSize(2);
  t[35].SetFillColour(white);
  // The table no longer reflects any saved file, so changes are not counted again until Load has
  // run.
  state.loaded = false;
  state.changed = false;
}

// Works on top of the present table; without an Init first, unread properties stay unset or keep
// older values.
void znDisplayDefaults::Load() {
  Create();
  State& state = TheState();
  // Cleared before reading so that the setters called by LoadCategory do not look like user
  // changes.
  state.loaded = false;
  if (wxConfigBase* store = wxConfigEx::Get(true))
    for (int c = 0; c < znDisplayProperties::kCategories; ++c) LoadCategory(store, c);
  // Set even when there is no store, so later changes by the user are still noted.
  state.loaded = true;
  state.changed = false;
}

// Does nothing without a table or a store. It does not flush, unlike the member that saves one
// category.
void znDisplayDefaults::Save() {
  State& state = TheState();
  wxConfigBase* store = wxConfigEx::Get(true);
  if (!state.table || !store) return;
  // A settings file the store could not read stays as it is unless the user changed a default.
  if (wxConfigEx* ex = AsConfigEx(store); ex && ex->KeepsUnreadableFile()) {
    if (!state.changed) return;
    // Has to happen before the writing below, which is meant to replace the kept file.
    ex->ReleaseFile();
  }
  // The leading :: picks the helper above; inside the class the plain name would find the member
  // instead.
  for (int c = 0; c < znDisplayProperties::kCategories; ++c)
    ::SaveCategory(store, (*state.table)[c], c);
}

// Meant for a single change made by the user, so it needs no look at the changed flag. A category
// out of range is ignored.
void znDisplayDefaults::SaveCategory(int category) {
  State& state = TheState();
  wxConfigBase* store = wxConfigEx::Get(true);
  if (!state.table || !store || category < 0 || category >= znDisplayProperties::kCategories)
    return;
  // The user changed this default: an unreadable file gives way to it.
  if (wxConfigEx* ex = AsConfigEx(store); ex && ex->KeepsUnreadableFile()) ex->ReleaseFile();
  ::SaveCategory(store, (*state.table)[category], category);
  // Written out at once rather than left for the store's next flush.
  store->Flush();
}

// Afterwards Entry answers null, and pointers it gave earlier must not be used.
void znDisplayDefaults::Free() {
  State& state = TheState();
  state.table.reset();
  state.loaded = false;
  state.changed = false;
}

void znDisplayDefaults::NoteChanged() {
  State& state = TheState();
  // Changes made before or during loading come from the program or the file, so they are ignored.
  if (state.loaded) state.changed = true;
}
