// The numbers a figure was read with, given back when solving it moved it by no more than the
// solver's tolerance.
#include "geometry/solver/read_places.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gbasic_geomobj.h"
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

}  // namespace

void read_places::take(const gob_list& objects) {
  objects.for_each_live([this](gobject& o) { take(o); });
}

void read_places::take(gobject& object) {
  const gbasic_geomobj* valued = as_geomobj(&object);
  if (!valued || !seen_.insert(&object).second) return;
  taken_.emplace_back(gobject_ptr(&object), valued->value);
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
  return true;
}

void read_places::clear() {
  taken_.clear();
  seen_.clear();
}
