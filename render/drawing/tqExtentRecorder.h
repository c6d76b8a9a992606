// The shape recorder of a drawing context: the shapes drawn, filed per key.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/SpareNodes.h"
#include "render/drawing/tqShapeSet.h"

class tqDC;

class tqExtentRecorder {
 public:
  // Empties itself and records under the key from now on.
  void Start(int key);
  // Files what it collected under the current key (when anything) and stops.
  void Stop();
  // Files the current shapes under the old key and resumes the new key's; nothing while off.
  void SetCurrentKey(int key);
  bool IsOn() const { return on_; }
  int GetCurrentKey() const { return currentKey_; }

  void AddRect(const wxRect& r);
  void AddSegment(int x1, int y1, int x2, int y2, int width);
  void AddCircle(int cx, int cy, int radius, int width);
  void AddSolidCircle(int cx, int cy, int radius, int width);
  void AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width);
  void AddEllipticalArc(const wxRect& box, int sx, int sy, int ex, int ey, double startAngle,
                        double endAngle, int width);
  void AddPolygon(int n, const wxPoint points[], int xoffset, int yoffset, int width);
  void AddPolygon(const wxPointList& points, int xoffset, int yoffset, int width);
  void AddPolyLine(int n, const wxPoint points[], int xoffset, int yoffset, int width);
  void AddPolyLine(const wxPointList& points, int xoffset, int yoffset, int width);
  void AddSolidPolygon(int n, const wxPoint points[], int xoffset, int yoffset, int width);
  void AddSolidPolygon(const wxPointList& points, int xoffset, int yoffset, int width);
  // Becomes a copy of `other`, in the storage it holds where both file the same keys.
  void CopyFrom(const tqExtentRecorder& other);
  // Replaces the current shapes by one rectangle of their bounds.
  void CollapseToBounds();

  // Queries over what is filed; key -1 means every key.
  wxRect GetBounds() const;
  wxRect GetKeyBounds(int key) const;
  bool HitAny(const wxRect& r) const;
  bool HitKey(const wxRect& r, int key) const;
  bool HitKeyOutline(const wxRect& r, int key) const;
  std::set<int> GetKeys() const;
  std::set<int> GetKeysHit(const wxRect& r) const;
  void Offset(int dx, int dy);
  void DrawAll(tqDC* dc, const wxColour& colour, int extra) const;
  void DrawKey(tqDC* dc, const wxColour& colour, int extra, int key) const;

  const std::map<int, tqShapeSet>& GetFiled() const { return filed_; }
  const tqShapeSet& GetCurrent() const { return current_; }

 private:
  using Filed = std::map<int, tqShapeSet>;
  // Files the current shapes under the current key and leaves them empty.
  void File();

  // The nodes a start emptied, with their sets' storage, which the next keys filed take (one
  // recorder records item after item); a copy starts without.
  using Spare = SpareNodes<Filed::node_type>;

  bool on_ = false;
  int currentKey_ = -1;
  tqShapeSet current_;
  Filed filed_;
  Spare spare_;
};
