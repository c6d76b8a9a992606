// The edit dialogs' place and size kept in the settings between runs.
#include "dialogs/znDialogGeometry.h"

#include <algorithm>
#include <climits>

#include <wx/config.h>
#include <wx/display.h>
#include <wx/window.h>

namespace znDialogGeometry_cpp {

// The squared distance from the point to the rectangle; 0 inside.
long long DistanceSquared(const wxPoint& p, const wxRect& r) {
  // GetRight is the last column inside the rectangle: for columns 0 to 99, a point at 110 is 11
  // away.
  const long long dx = p.x < r.x ? r.x - p.x : (p.x > r.GetRight() ? p.x - r.GetRight() : 0);
  const long long dy = p.y < r.y ? r.y - p.y : (p.y > r.GetBottom() ? p.y - r.GetBottom() : 0);
  // Multiplied in 64 bits, as the square of 60000 already exceeds a 32-bit int.
  return dx * dx + dy * dy;
}

}  // namespace znDialogGeometry_cpp

wxPoint OnSomeDisplay(const wxPoint& position, const wxSize& size) {
  using znDialogGeometry_cpp::DistanceSquared;
  const unsigned count = wxDisplay::GetCount();
  if (count == 0) return position;
  const wxRect placed(position, size);
  long long best = LLONG_MAX;
  wxRect nearest;
  for (unsigned i = 0; i < count; ++i) {
    const wxRect area = wxDisplay(i).GetClientArea();
    // Any overlap is enough, so a dialog hanging partly off a display stays where it was.
    if (area.Intersects(placed)) return position;
    const long long d = DistanceSquared(position, area);
    // On equal distances the display listed first is kept.
    if (d < best) {
      best = d;
      nearest = area;
    }
  }
  // The caption's corner inside the display, the dialog as far in as it fits.
  const int x =
      std::clamp(position.x, nearest.x, std::max(nearest.x, nearest.GetRight() + 1 - size.x));
  // On a display with rows 0 to 1079, a dialog 300 high may start at 780 at most, so a saved 2000
  // becomes 780. One 1200 high would give -120; the max raises that to 0, which pins it to the top
  // and keeps the bounds in the order std::clamp requires.
  const int y =
      std::clamp(position.y, nearest.y, std::max(nearest.y, nearest.GetBottom() + 1 - size.y));
  return wxPoint(x, y);
}

namespace znDialogGeometry {

void Restore(wxWindow& window, const Keys& keys) {
  // Passing false avoids creating a settings object when none is set.
  wxConfigBase* store = wxConfigBase::Get(false);
  if (!store) return;
  store->SetPath("/Settings");
  long v[4] = {0, 0, 0, 0};
  // All four values are read before the window is touched, so a missing key changes nothing.
  for (int i = 0; i < 4; ++i)
    if (!store->Read(keys[i], &v[i])) return;
  const wxSize size(static_cast<int>(v[2]), static_cast<int>(v[3]));
  if (size.x <= 0 || size.y <= 0) return;
  window.SetSize(
      wxRect(OnSomeDisplay(wxPoint(static_cast<int>(v[0]), static_cast<int>(v[1])), size), size));
}

void Save(const wxWindow& window, const Keys& keys) {
  wxConfigBase* store = wxConfigBase::Get(false);
  if (!store) return;
  store->SetPath("/Settings");
  const wxRect r = window.GetRect();
  // The order must match the one Restore reads: left, top, width, height.
  const long v[4] = {r.x, r.y, r.width, r.height};
  for (int i = 0; i < 4; ++i) store->Write(keys[i], v[i]);
}

}  // namespace znDialogGeometry
