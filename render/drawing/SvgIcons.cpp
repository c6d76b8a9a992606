// The icon cache: bytes and bounds read once; every drawing parses the bytes again; a broken
// icon is reported once and never brings a paint down.
#include "render/drawing/SvgIcons.h"

#include <wx/filesys.h>
#include <wx/log.h>

#include <cmath>
#include <map>
#include <set>

#include "geometry/numeric/transform.h"
#include "render/drawing/svg_error.h"
#include "render/drawing/svg_icon_reader.h"
#include "render/drawing/tqDC.h"

namespace SvgIcons_detail {

// Keeps the bytes and bounds of icons that parsed once, and draws icons by parsing those bytes
// again into a fresh path store. LoadSvgIcon fills the cache; GetSvgIconBounds and DrawSvgIcon
// look there first and otherwise read the plain file, without adding it to the cache. Parse errors
// end in Report, which shares one process-wide State with the cache. Every drawn point passes
// through DevicePoint, which drops those that have no usable device position.
struct Entry {
  std::string bytes;
  wxRect2DDouble bounds;
};

struct State {
  std::map<std::wstring, Entry> cache;
  std::set<std::wstring> reported;
  std::function<void(const wxString&, const std::string&)> reporter;
};

// The state is built on first use, so it is ready whichever caller comes first.
State& Icons() {
  static State state;
  return state;
}

void Report(const wxString& path, const std::string& message) {
  State& state = Icons();
  // A broken icon is never cached and so fails again at every paint; the set lets only the first
  // failure through.
  if (!state.reported.insert(path.ToStdWstring()).second) return;
  if (state.reporter)
    state.reporter(path, message);
  else
    wxLogDebug("SVG icon %s: %s", path, wxString::FromUTF8(message));
}

// The pointer leads into the map: adding other icons leaves it valid, ResetSvgIcons does not.
const Entry* Cached(const wxString& path) {
  const auto& cache = Icons().cache;
  const auto found = cache.find(path.ToStdWstring());
  return found != cache.end() && !found->second.bytes.empty() ? &found->second : nullptr;
}

// The parse of the cached bytes, or of the plain file, with orientations arranged.
void Parse(const wxString& path, svg_path_store& store) {
  svg_icon_reader reader(store);
  if (const Entry* entry = Cached(path))
    reader.parse(entry->bytes.data(), entry->bytes.size());
  else
    reader.parse_file(std::string(path.fn_str()));
  store.arrange_orientations();
}

wxRect2DDouble Bounds(const svg_path_store& store) {
  const svg_path_store::rect box = store.bounding_rect();
  return wxRect2DDouble(box.x, box.y, box.width, box.height);
}

// Through the caller's transform to the device, truncated; false for a point that is not finite.
bool DevicePoint(const transform& to, double x, double y, wxPoint& out) {
  const s_point p = to.apply(s_point(ZQReal(x), ZQReal(y)));
  // The limit of 1e9 keeps the casts below within the range of a 32-bit int; a larger double would
  // make them undefined.
  if (!p.x.IsFinite() || !p.y.IsFinite() || !std::isfinite(p.x.value) ||
      !std::isfinite(p.y.value) || std::fabs(p.x.value) > 1e9 || std::fabs(p.y.value) > 1e9)
    return false;
  out = wxPoint(static_cast<int>(p.x.value), static_cast<int>(p.y.value));
  return true;
}

}  // namespace SvgIcons_detail

using namespace SvgIcons_detail;

bool LoadSvgIcon(const wxString& path) {
  if (Cached(path)) return false;
  std::string bytes;
  {
    // Silences the toolkit's own messages about a file that cannot be opened. The block ends
    // before the parse, so a message logged by Report still appears.
    wxLogNull quiet;
    wxFileSystem files;
    std::unique_ptr<wxFSFile> file(files.OpenFile(path, wxFS_READ));
    if (!file || !file->GetStream()) return false;
    wxInputStream& in = *file->GetStream();
    const wxFileOffset size = in.GetSize();
    // Icons are small: anything larger than 16 MiB is not one.
    if (size <= 0 || size > (16 << 20)) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.Read(bytes.data(), bytes.size());
    // Keeps just the bytes that were read, in case the stream gave fewer than its size promised.
    bytes.resize(in.LastRead());
  }
  if (bytes.empty()) return false;
  try {
    svg_path_store store;
    svg_icon_reader reader(store);
    reader.parse(bytes.data(), bytes.size());
    store.arrange_orientations();
    // The entry is made only after the parse has succeeded, and the bytes are moved only now
    // because the reader was still using them.
    Entry& entry = Icons().cache[path.ToStdWstring()];
    entry.bytes = std::move(bytes);
    entry.bounds = Bounds(store);
    return true;
  } catch (const svg_error& e) {
    Report(path, e.what());
    return false;
  }
}

wxRect2DDouble GetSvgIconBounds(const wxString& path) {
  if (const Entry* entry = Cached(path)) return entry->bounds;
  try {
    svg_path_store store;
    Parse(path, store);
    return Bounds(store);
  } catch (const svg_error& e) {
    Report(path, e.what());
    return wxRect2DDouble(0, 0, 1, 1);
  }
}

bool DrawSvgIcon(const wxString& path, tqDC* dc, const transform& to) {
  if (!dc) return false;
  svg_path_store store;
  try {
    // The whole icon is parsed before the first line is drawn, so a broken one leaves no partial
    // outline.
    Parse(path, store);
  } catch (const svg_error& e) {
    Report(path, e.what());
    return false;
  }
  const auto& vertices = store.vertices();
  for (const svg_path_style& record : store.paths()) {
    std::vector<wxPoint> points;
    // The paths share one vertex list; each runs from its first vertex to the next stop command.
    for (std::size_t i = static_cast<std::size_t>(record.first_vertex);
         i < vertices.size() && vertices[i].command != svg_path_store::cmd_stop; ++i) {
      wxPoint p;
      if (svg_path_store::is_end_poly(vertices[i].command)) {
        if (!points.empty()) points.push_back(points.front());
        continue;
      }
      if (!svg_path_store::is_vertex(vertices[i].command)) continue;
      double x = vertices[i].x, y = vertices[i].y;
      // The path's own transform comes first, then the caller's; the other order would scale or
      // turn the icon's inner offsets wrongly.
      record.transform.apply(x, y);
      if (DevicePoint(to, x, y, p)) points.push_back(p);
    }
    if (!points.empty()) dc->DrawLines(static_cast<int>(points.size()), points.data(), 0, 0);
  }
  return true;
}

void DrawPointLists(tqDC* dc, const std::vector<std::vector<wxPoint2DDouble>>& lists,
                    const transform& to, bool closed) {
  if (!dc) return;
  for (const auto& list : lists) {
    std::vector<wxPoint> points;
    for (const wxPoint2DDouble& point : list) {
      wxPoint p;
      if (DevicePoint(to, point.m_x, point.m_y, p)) points.push_back(p);
    }
    // A list can be empty here although it had points, when DevicePoint refused them all.
    if (points.empty()) continue;
    if (closed)
      dc->DrawPolygon(static_cast<int>(points.size()), points.data(), 0, 0, true, wxODDEVEN_RULE);
    else
      dc->DrawLines(static_cast<int>(points.size()), points.data(), 0, 0);
  }
}

void SetSvgIconErrorReporter(
    std::function<void(const wxString& path, const std::string& message)> reporter) {
  Icons().reporter = std::move(reporter);
}

// The reporter stays set; an icon that is still broken will be reported again.
void ResetSvgIcons() {
  Icons().cache.clear();
  Icons().reported.clear();
}
