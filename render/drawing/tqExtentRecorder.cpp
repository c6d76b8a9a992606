// The shape recorder of a drawing context: the shapes drawn, filed per key.
#include "render/drawing/tqExtentRecorder.h"

#include <algorithm>
#include <utility>

#include "toolkit/wxRectEx.h"

// Collects drawn shapes in a current set and files it under an integer key when the key changes or
// recording stops. Adding does nothing unless recording is on. Bounds, hit tests, offsets and
// drawing read the filed sets alone, so shapes still being collected do not show up there until
// they are filed. Starting again empties everything but keeps the old map nodes, which later
// filing reuses instead of allocating.
void tqExtentRecorder::Start(int key) {
  current_.Clear();
  while (!filed_.empty()) {
    spare_.nodes.push_back(filed_.extract(filed_.begin()));
    // Cleared on the way in, so a reused node brings no old shapes along.
    spare_.nodes.back().mapped().Clear();
  }
  currentKey_ = key;
  on_ = true;
}

void tqExtentRecorder::File() {
  const auto found = filed_.find(currentKey_);
  if (found != filed_.end()) {
    // Replacing the filed set loses nothing: SetCurrentKey loaded that set into the current one,
    // which therefore holds the old shapes plus the new.
    std::swap(found->second, current_);
  } else if (spare_.nodes.empty()) {
    filed_.emplace(currentKey_, std::move(current_));
  } else {
    // The current shapes go into the node's set, whose empty storage the next shapes take.
    Filed::node_type node = std::move(spare_.nodes.back());
    spare_.nodes.pop_back();
    // A key can be changed only while its node is outside the map.
    node.key() = currentKey_;
    std::swap(node.mapped(), current_);
    filed_.insert(std::move(node));
  }
  // After a swap the current set holds the other side's old contents, which must not run into the
  // next key's shapes.
  current_.Clear();
}

void tqExtentRecorder::CopyFrom(const tqExtentRecorder& other) {
  on_ = other.on_;
  currentKey_ = other.currentKey_;
  current_ = other.current_;
  // The sizes are compared first because this form of std::equal does not check where the second
  // range ends.
  const bool sameKeys =
      filed_.size() == other.filed_.size() &&
      std::equal(filed_.begin(), filed_.end(), other.filed_.begin(),
                 [](const auto& mine, const auto& theirs) { return mine.first == theirs.first; });
  if (!sameKeys) {
    filed_ = other.filed_;
    return;
  }
  auto theirs = other.filed_.begin();
  // With equal keys in equal order the sets can be assigned pair by pair, keeping this recorder's
  // own nodes.
  for (auto& [key, set] : filed_) set = (theirs++)->second;
}

void tqExtentRecorder::Stop() {
  // An empty current set is not filed, so stopping adds no entry for a key that drew nothing.
  if (!current_.IsEmpty()) File();
  on_ = false;
}

// Switches keys during recording; going back to an earlier key continues its set. The set being
// left is filed even when empty, so Start(1) followed by SetCurrentKey(2) leaves an empty entry
// under 1, which GetKeys reports.
void tqExtentRecorder::SetCurrentKey(int key) {
  if (!on_ || key == currentKey_) return;
  File();
  const auto found = filed_.find(key);
  // Copied rather than moved out, so queries still find the key's earlier shapes while more are
  // added.
  if (found != filed_.end()) current_ = found->second;
  // Changed only after File, which files under the old key.
  currentKey_ = key;
}

void tqExtentRecorder::AddRect(const wxRect& r) {
  if (on_) current_.AddSolidRect(r);
}
void tqExtentRecorder::AddSegment(int x1, int y1, int x2, int y2, int width) {
  if (on_) current_.AddSegment(x1, y1, x2, y2, width);
}
void tqExtentRecorder::AddCircle(int cx, int cy, int radius, int width) {
  if (on_) current_.AddCircle(cx, cy, radius, width);
}
void tqExtentRecorder::AddSolidCircle(int cx, int cy, int radius, int width) {
  if (on_) current_.AddSolidCircle(cx, cy, radius, width);
}
void tqExtentRecorder::AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width) {
  if (on_) current_.AddArc(x1, y1, x2, y2, xc, yc, width);
}
void tqExtentRecorder::AddEllipticalArc(const wxRect& box, int sx, int sy, int ex, int ey,
                                        double startAngle, double endAngle, int width) {
  if (on_) current_.AddEllipticalArc(box, sx, sy, ex, ey, startAngle, endAngle, width);
}
void tqExtentRecorder::AddPolygon(int n, const wxPoint points[], int xoffset, int yoffset,
                                  int width) {
  if (on_) current_.AddPolygon(n, points, xoffset, yoffset, width);
}
void tqExtentRecorder::AddPolygon(const wxPointList& points, int xoffset, int yoffset, int width) {
  if (on_) current_.AddPolygon(points, xoffset, yoffset, width);
}
void tqExtentRecorder::AddPolyLine(int n, const wxPoint points[], int xoffset, int yoffset,
                                   int width) {
  if (on_) current_.AddPolyLine(n, points, xoffset, yoffset, width);
}
void tqExtentRecorder::AddPolyLine(const wxPointList& points, int xoffset, int yoffset, int width) {
  if (on_) current_.AddPolyLine(points, xoffset, yoffset, width);
}
void tqExtentRecorder::AddSolidPolygon(int n, const wxPoint points[], int xoffset, int yoffset,
                                       int width) {
  if (on_) current_.AddSolidPolygon(n, points, xoffset, yoffset, width);
}
void tqExtentRecorder::AddSolidPolygon(const wxPointList& points, int xoffset, int yoffset,
                                       int width) {
  if (on_) current_.AddSolidPolygon(points, xoffset, yoffset, width);
}

// Replaces the shapes of the current key by one solid rectangle around them, including earlier
// ones loaded when the key was resumed. Sets filed under other keys keep their detail.
void tqExtentRecorder::CollapseToBounds() {
  if (!on_ || current_.IsEmpty()) return;
  // Taken before the set is cleared, as the bounds come from its shapes.
  const wxRect bounds = current_.GetBounds();
  current_.Clear();
  current_.AddSolidRect(bounds);
}

wxRect tqExtentRecorder::GetBounds() const {
  wxRectEx bounds;
  for (const auto& [key, set] : filed_) bounds.UnionWith(set.GetBounds());
  return bounds;
}

wxRect tqExtentRecorder::GetKeyBounds(int key) const {
  const auto found = filed_.find(key);
  // A key with no entry gives an empty rectangle.
  return found == filed_.end() ? wxRect() : found->second.GetBounds();
}

bool tqExtentRecorder::HitAny(const wxRect& r) const {
  for (const auto& [key, set] : filed_)
    if (set.Hit(r, false)) return true;
  return false;
}

bool tqExtentRecorder::HitKey(const wxRect& r, int key) const {
  // The key -1 stands for all keys, here and in DrawKey.
  if (key == -1) return HitAny(r);
  const auto found = filed_.find(key);
  return found != filed_.end() && found->second.Hit(r, false);
}

bool tqExtentRecorder::HitKeyOutline(const wxRect& r, int key) const {
  if (key == -1) return HitAny(r);
  const auto found = filed_.find(key);
  return found != filed_.end() && found->second.Hit(r, true);
}

std::set<int> tqExtentRecorder::GetKeys() const {
  std::set<int> keys;
  for (const auto& [key, set] : filed_) keys.insert(key);
  return keys;
}

// Lists the keys whose filed shapes meet the rectangle, by the same test as HitAny but without
// stopping at the first hit.
std::set<int> tqExtentRecorder::GetKeysHit(const wxRect& r) const {
  std::set<int> keys;
  for (const auto& [key, set] : filed_)
    if (set.Hit(r, false)) keys.insert(key);
  return keys;
}

// Moves only what has been filed; shapes still being collected stay where they are.
void tqExtentRecorder::Offset(int dx, int dy) {
  for (auto& [key, set] : filed_) set.Offset(dx, dy);
}

void tqExtentRecorder::DrawAll(tqDC* dc, const wxColour& colour, int extra) const {
  for (const auto& [key, set] : filed_) set.Draw(dc, colour, extra);
}

void tqExtentRecorder::DrawKey(tqDC* dc, const wxColour& colour, int extra, int key) const {
  if (key == -1) return DrawAll(dc, colour, extra);
  // Looked up with find, so asking for an unknown key draws nothing and adds no entry.
  const auto found = filed_.find(key);
  if (found != filed_.end()) found->second.Draw(dc, colour, extra);
}
