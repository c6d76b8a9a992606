// The choice of one of the four angles between two lines for a new angle item: the sector
// nearest a picked point, among those that carry no angle item yet.
#include <optional>

#include "document/edit/znSelectionTypeTests.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleAnnotation.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleBisectorConstraintVisitor.h"
#include "document/znDocFindEquivalentAngleVisitor.h"

namespace znDocAngleSenseFile {

// Quadrant i has first side i & 1 and second side (i >> 1) & 1, the bit order of the lookups'
// masks. The lowest score wins; ties keep the lower index.
bool ChooseQuadrant(const znItemHandle& a, const znItemHandle& b, std::int32_t taken,
                    tqAngleQuadrant& quadrant, const s_point& point) {
  // A mark between the two lines, never added to the figure, scores each sector.
  const znAngleAnnotation probe(tqAngleQuadrant(true, true, false), a, b, MUIObjectPtr());
  std::optional<ZQReal> best;
  for (int i = 0; i < 4; ++i) {
    if (taken & (1 << i)) continue;
    const tqAngleQuadrant candidate((i & 1) != 0, ((i >> 1) & 1) != 0, false);
    const ZQReal score = probe.ScoreQuadrant(candidate, point);
    if (best && !(score < *best)) continue;
    best = score;
    quadrant = candidate;
  }
  return best.has_value();
}

// The two lines' objects; false unless the items are two lines.
bool LineObjects(const znItemHandle& a, const znItemHandle& b, gobject_ptr& first,
                 gobject_ptr& second) {
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!IsAngleSelection(type)) return false;
  const auto itemA = a.lock(), itemB = b.lock();
  // One line twice makes no angle.
  if (!itemA || !itemB || itemA == itemB) return false;
  first = itemA->GetGeometry();
  second = itemB->GetGeometry();
  return first && second;
}

// Every kind of angle item counts.
class AnyAngleSearch final : public znDoc::FindEquivalentAngleVisitor {
 public:
  using FindEquivalentAngleVisitor::FindEquivalentAngleVisitor;
};

}  // namespace znDocAngleSenseFile

bool znDoc::ChooseAngleSense(const znItemHandle& a, const znItemHandle& b,
                             tqAngleQuadrant& quadrant, const s_point& point, bool allowExisting) {
  using namespace znDocAngleSenseFile;
  gobject_ptr first, second;
  if (!LineObjects(a, b, first, second)) return false;
  AnyAngleSearch search(this, first, second);
  Accept(search, false);
  return ChooseQuadrant(a, b, allowExisting ? 0 : search.GetOrientationMask(), quadrant, point);
}

bool znDoc::ChooseAngleBisectorSense(const znItemHandle& a, const znItemHandle& b,
                                     tqAngleQuadrant& quadrant, const s_point& point) {
  using namespace znDocAngleSenseFile;
  gobject_ptr first, second;
  if (!LineObjects(a, b, first, second)) return false;
  FindEquivalentAngleBisectorConstraintVisitor search(this, first, second);
  Accept(search, false);
  return ChooseQuadrant(a, b, search.GetOrientationMask(), quadrant, point);
}
