// The numbers a figure was read with, given back when solving it moved it by no more than the
// solver's tolerance.
#include "geometry/solver/read_places.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/relation_check.h"

namespace {

// The two numbers are one within the tolerance at the figure's size (a line's normal has none:
// its own size of 1 serves), or are the same number that is not finite.
bool same_number(const ZQReal& a, const ZQReal& b, double size) {
  const bool finite = numeric_scale::is_finite(a);
  if (finite != numeric_scale::is_finite(b)) return false;
  if (!finite) return a.kind == b.kind && (a.value == b.value || a.IsIndeterminate());
  const double scale = std::max({size, std::fabs(a.value), std::fabs(b.value)});
  return std::fabs(a.value - b.value) <= relation_check::kRelativeTolerance * scale;
}

bool same_place(const geometry_value& a, const geometry_value& b, double size) {
  if (a.kind != b.kind) return false;
  for (int i = 0; i < read_places::kStoredNumbers; ++i)
    if (!same_number(a.c[i], b.c[i], size)) return false;
  return true;
}

// A conic by its three defining points (a derived form's, for one held by its coefficients).
bool same_conic(const s_ellipse& a, const s_ellipse& b, double size) {
  if (a.type != b.type || a.points_defined != b.points_defined) return false;
  for (const auto& [p, q] : {std::pair(a.p0, b.p0), std::pair(a.p1, b.p1), std::pair(a.p2, b.p2)})
    if (!same_number(p.x, q.x, size) || !same_number(p.y, q.y, size)) return false;
  return true;
}

gellipse* as_conic(gobject* object) {
  return object && InFamily(*object, graph_family::conic) ? static_cast<gellipse*>(object)
                                                          : nullptr;
}

}  // namespace

void read_places::take(const gob_list& objects) {
  objects.for_each_live([this](gobject& o) { take(o); });
}

void read_places::take(gobject& object) {
  const gbasic_geomobj* valued = as_geomobj(&object);
  const gellipse* conic = valued ? nullptr : as_conic(&object);
  if ((!valued && !conic) || !seen_.insert(&object).second) return;
  if (valued)
    taken_.emplace_back(gobject_ptr(&object), valued->value);
  else
    conics_.emplace_back(gobject_ptr(&object), conic->ellipse);
}

bool read_places::give_back(double size) {
  for (const auto& [object, value] : taken_) {
    const gbasic_geomobj* valued = as_geomobj(object.Get());
    if (object->is_removed() || !valued || !stored(value)) continue;
    if (!same_place(valued->value, value, size)) return false;
  }
  for (const auto& [object, value] : taken_) {
    gbasic_geomobj* valued = as_geomobj(object.Get());
    if (!valued || object->is_removed() || !stored(value)) continue;
    // The solve's curve parameter goes with the place it found.
    for (int i = 0; i < kStoredNumbers; ++i) valued->value.c[i] = value.c[i];
  }
  // The conics follow the points back, all or none; one that truly moved leaves the points as
  // they are given back, as before conics were kept.
  for (const auto& [object, ellipse] : conics_)
    if (const gellipse* conic = as_conic(object.Get()); conic && !object->is_removed())
      if (!same_conic(conic->ellipse, ellipse, size)) return true;
  for (const auto& [object, ellipse] : conics_)
    if (gellipse* conic = as_conic(object.Get()); conic && !object->is_removed())
      conic->ellipse = ellipse;
  return true;
}

void read_places::clear() {
  taken_.clear();
  conics_.clear();
  seen_.clear();
}
