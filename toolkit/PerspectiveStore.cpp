// The saved docking layouts (perspectives) of the main window, the two built-in ones and the
// layout restored at start-up, kept in the settings store.
#include "toolkit/PerspectiveStore.h"

#include <wx/config.h>
#include <wx/intl.h>

#include <array>

#include "toolkit/wxConfigEx.h"

namespace perspective_store_detail {

constexpr const char* kPerspectivesGroup = "/Perspectives/";

// One pane of a built-in layout; -1 floating fields are written as -1.
struct BuiltInPane {
  const char* name;
  long state;
  int dir;
  int layer;
  int pos;
  int bestw;
  int besth;
  int floatx = -1;
  int floaty = -1;
  int floatw = -1;
  int floath = -1;
};

constexpr long kShown = 18876156;
constexpr long kHidden = 18876158;
constexpr long kToolbar = 2106096;
constexpr long kCentre = 768;

const std::array<BuiltInPane, 10> kDynamicGeometryPanes = {{
    {"Main Toolbar", kToolbar, 1, 10, 0, 855, 34},
    {"FrameNotebook", kCentre, 5, 0, 0, 430, 200},
    {"Draw", kShown, 2, 0, 0, 211, 94},
    {"Constrain (Input)", kShown, 2, 0, 113, 206, 66},
    {"Annotate", kHidden, 2, 0, 0, 206, 66},
    {"Construct", kShown, 2, 0, 198, 206, 66},
    {"Calculate (Output)", kShown, 2, 0, 283, 181, 92},
    {"Symbols", kShown, 2, 0, 394, 221, 132},
    {"Annotation Symbols", kHidden, 2, 0, 0, 202, 58},
    {"Variables", kShown, 2, 0, 545, 216, 306},
}};

const std::array<BuiltInPane, 10> kGeometryPublishingPanes = {{
    {"Main Toolbar", kToolbar, 1, 10, 0, 855, 34},
    {"FrameNotebook", kCentre, 5, 0, 0, 430, 200},
    {"Draw", kShown, 2, 0, 0, 211, 94},
    {"Constrain (Input)", kShown, 2, 0, 113, 206, 66, 1459, 272, 222, 100},
    {"Annotate", kShown, 2, 0, 198, 206, 66, 938, 416, 222, 100},
    {"Construct", kShown, 2, 0, 285, 206, 66},
    {"Calculate (Output)", kHidden, 2, 0, 373, 181, 92},
    {"Symbols", kShown, 2, 0, 370, 221, 132, 971, 451, 237, 166},
    {"Annotation Symbols", kShown, 2, 0, 522, 202, 58, 1458, 706, 218, 92},
    {"Variables", kHidden, 2, 0, 629, 216, 306},
}};

wxString ComposeLayout(const std::array<BuiltInPane, 10>& panes) {
  wxString layout = "layout2|";
  for (const BuiltInPane& p : panes) {
    layout << "name=" << p.name << ";caption=" << p.name << ";state=" << p.state << ";dir=" << p.dir
           << ";layer=" << p.layer << ";row=0;pos=" << p.pos << ";prop=100000;bestw=" << p.bestw
           << ";besth=" << p.besth << ";minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=" << p.floatx
           << ";floaty=" << p.floaty << ";floatw=" << p.floatw << ";floath=" << p.floath << "|";
  }
  layout << "dock_size(1,10,0)=36|dock_size(5,0,0)=432|dock_size(2,0,0)=223|";
  return layout;
}

wxString TrimmedKey(const wxString& name) {
  wxString key = name;
  key.Trim(true).Trim(false);
  return key;
}

}  // namespace perspective_store_detail

PerspectiveStore::PerspectiveStore() : base_(perspective_store_detail::kPerspectivesGroup) {}

wxString PerspectiveStore::BuiltInName(int index) {
  // Translated once, at first use.
  static const wxString names[2] = {_("Dynamic Geometry"), _("Geometry Publishing")};
  return names[index == 0 ? 0 : 1];
}

wxString PerspectiveStore::BuiltInLayout(int index) {
  using namespace perspective_store_detail;
  static const wxString layouts[2] = {ComposeLayout(kDynamicGeometryPanes),
                                      ComposeLayout(kGeometryPublishingPanes)};
  return layouts[index == 0 ? 0 : 1];
}

wxString PerspectiveStore::GetCurrent() const {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store) return wxString();
  store->SetPath(base_ + "Current3");
  return store->Read("Current", wxString());
}

bool PerspectiveStore::SetCurrent(const wxString& layout) const {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store || layout.empty()) return false;
  store->SetPath(base_ + "Current3");
  return store->Write("Current", layout);
}

int PerspectiveStore::GetCount() const {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store) return 0;
  store->SetPath(base_ + "Saved3");
  return static_cast<int>(store->GetNumberOfEntries(false)) + 2;
}

void PerspectiveStore::GetNames(wxArrayString& names) const {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store) return;
  store->SetPath(base_ + "Saved3");
  wxString entry;
  long cookie = 0;
  for (bool more = store->GetFirstEntry(entry, cookie); more;
       more = store->GetNextEntry(entry, cookie)) {
    names.Add(entry);
  }
  names.Add(BuiltInName(0));
  names.Add(BuiltInName(1));
  names.Sort();
}

bool PerspectiveStore::Save(const wxString& name, const wxString& layout) const {
  wxConfigBase* store = wxConfigEx::Get();
  const wxString key = perspective_store_detail::TrimmedKey(name);
  if (!store || key.empty() || layout.empty()) return false;
  store->SetPath(base_ + "Saved3");
  return store->Write(key, layout);
}

bool PerspectiveStore::Delete(const wxString& name) const {
  wxConfigBase* store = wxConfigEx::Get();
  const wxString key = perspective_store_detail::TrimmedKey(name);
  if (!store || key.empty()) return false;
  store->SetPath(base_ + "Saved3");
  return store->DeleteEntry(key, false);
}

wxString PerspectiveStore::Get(const wxString& name) const {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store) return wxString();
  const wxString key = perspective_store_detail::TrimmedKey(name);
  wxString layout;
  if (!key.empty()) {
    store->SetPath(base_ + "Saved3");
    layout = store->Read(key, wxString());
  }
  if (!layout.empty()) return layout;
  if (name == BuiltInName(0)) return BuiltInLayout(0);
  if (name == BuiltInName(1)) return BuiltInLayout(1);
  return wxString();
}
