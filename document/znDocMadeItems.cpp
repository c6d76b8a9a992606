// The items the document makes without a step of its own: axes, transform items and their
// images, image points, and the point tool's snapping.
#include <cmath>

#include "document/TransformObjectCreationHandler.h"
#include "document/items/znItemCast.h"
#include "document/items/znLabel.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znPointAttachment.h"
#include "document/items/znTransform.h"
#include "document/model/znDocLabelIndex.h"
#include "document/model/znExpressionText.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAxisVisitor.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_region.h"

namespace znDocMadeItemsLocal {

// Adds items straight to the item set and ties them to engine objects. An axis is looked up first
// and made only when absent. For a transform, source and image records are paired in the engine
// before its item is added, while applying one lets the engine call back through a creation
// handler. An image point arrives together with its label. Snapping only computes a position and
// changes nothing in the document.
bool Finite(const ZQReal& v) {
  return v.IsFinite() && std::isfinite(v.value);
}

// Restores the document's modified flag when it leaves.
class KeepModified {
 public:
  // The flag is read here and written back by the destructor, so whatever the guarded scope does
  // to it does not last.
  explicit KeepModified(znDoc& document) : document_(document), was_(document.IsModified()) {}
  ~KeepModified() { document_.Modify(was_); }

 private:
  znDoc& document_;
  bool was_;
};

}  // namespace znDocMadeItemsLocal

// Returns the axis already present, whatever coefficients are passed, or makes one from a, b and
// c. Null means a bad axis number, unusable coefficients, no engine or a line the engine did not
// give.
std::shared_ptr<znItem> znDoc::EnsureAxis(const ZQReal& a, const ZQReal& b, const ZQReal& c,
                                          std::int32_t axis) {
  using namespace znDocMadeItemsLocal;
  // Only the two axes exist: any other value would make a second axis of some kind.
  if (!itemSet || (axis != 0 && axis != 1)) return nullptr;
  // Declared before the search, so each return below restores the flag, the one for an existing
  // axis included.
  KeepModified keep(*this);
  FindEquivalentAxisVisitor search(axis);
  Accept(search, false);
  if (auto found = search.GetFound().lock()) return found;
  // With a and b both 0 there is no direction: 0, 0, 5 describes no line and is refused before the
  // engine sees it.
  if (!Finite(a) || !Finite(b) || !Finite(c) || (a.value == 0 && b.value == 0)) return nullptr;
  if (!GetEngine()) return nullptr;
  const gobject_ptr line = engine->add_line(SymScalar(a), SymScalar(b), SymScalar(c), false);
  if (!line) return nullptr;
  auto item = std::make_shared<znLineAxis>(line, axis);
  itemSet->Add(item);
  // Axis 1 gets X=0 and axis 0 gets Y=0. The item is in the set by now, so a text that does not
  // parse costs only the equation, not the axis.
  SymScalar equation;
  if (ParseExpressionText(axis == 1 ? "X=0" : "Y=0", equation, 1))
    engine->add_line_equation(line.Get(), equation);
  return item;
}

// Pairs records by position and stops at the shorter list: three sources and two images give at
// most two pairs. True means that at least one pair reached the engine.
bool znDoc::InsertImagePairs(const znCreationRecords& first, const znCreationRecords& second,
                             const gobject_ptr& transform) {
  if (!transform || !GetEngine()) return false;
  bool any = false;
  for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
    // Both records must carry the flag. A skipped pair does not shift the later ones, since one
    // index serves both lists.
    if (!first[i].explicitFlag || !second[i].explicitFlag) continue;
    const auto source = first[i].item.lock(), image = second[i].item.lock();
    const gobject_ptr from = source ? source->GetGeometry() : gobject_ptr();
    const gobject_ptr to = image ? image->GetGeometry() : gobject_ptr();
    // A pair of different kinds cannot be an object and its image.
    if (!from || !to || from->kind() != to->kind()) continue;
    engine->add_image(transform.Get(), from.Get(), to.Get());
    any = true;
  }
  return any;
}

// The pairs go in first: when none is accepted, the item is not added and the document is not
// marked modified.
bool znDoc::AddTransformItem(const std::shared_ptr<znItem>& transform, const gobject_ptr& object,
                             const znCreationRecords& sources, const znCreationRecords& images) {
  if (!itemSet || !transform) return false;
  if (!InsertImagePairs(sources, images, object)) return false;
  itemSet->Add(transform);
  Modify(true);
  return true;
}

// The handler carries the transform's item, so that objects created during the engine call can be
// tied to it.
void znDoc::ApplyTransform(const gobject_ptr& transform, const std::shared_ptr<znTransform>& item) {
  if (!transform || !item || !GetEngine()) return;
  TransformObjectCreationHandler handler(this, item);
  // Each image point takes its source's label: one walk finds them all.
  const znDocLabelIndexScope labels(*this);
  // Handler and label index must both live until this call returns.
  engine->transform_flagged(*transform, &handler);
}

// The items are selected first because the engine call is given no list: it works on what is
// flagged at that moment.
void znDoc::ApplyTransformToItems(const znItemHandle& transform,
                                  const std::vector<znItemHandle>& items) {
  const auto item = AsPtr<znTransform>(transform.lock());
  if (!item) return;
  znTransform::SelectObjects(items, true);
  ApplyTransform(item->GetGeometry(), item);
}

// A label is made even when there is no source or the source has none; it then keeps its default
// display properties.
std::shared_ptr<znItem> znDoc::AddImagePoint(const gobject_ptr& object,
                                             const std::shared_ptr<znItem>& source) {
  if (!itemSet || !object) return nullptr;
  auto point = std::make_shared<znPoint>(object);
  itemSet->Add(point);
  const auto sourceLabel = source ? FindLabelForPoint(source).lock() : nullptr;
  auto label = std::make_shared<znLabel>();
  if (sourceLabel) label->SetDisplayProperties(*sourceLabel->GetDisplayProperties());
  itemSet->Add(label);
  // Parent and attachment are set after both items are in the set.
  label->SetParent(point, 0);
  label->SetAttachment(std::make_shared<znPointAttachment>());
  Modify(true);
  return point;
}

// Modes 1, 3 and 5 give the point of r nearest to base. Mode 4 gives the crossing of r and s, but
// only inside the region. Everything else returns base unchanged, such as mode 1 without r or mode
// 4 with a crossing outside the region.
s_point znDoc::SnapPoint(const s_point& base, const s_region& region, int mode, const gobject* r,
                         const gobject* s) {
  if ((mode == 1 || mode == 3 || mode == 5) && r) {
    int flag = 0;
    return r->nearest_point(base, flag);
  }
  // Both objects are read as lines here, so the caller must pass lines with this mode.
  if (mode == 4 && r && s) {
    line_meeting status = line_meeting::crossing;
    const s_point crossing = intersect_lines(r->as_line(), s->as_line(), base, status);
    if (status == line_meeting::crossing && region.contains(crossing)) return crossing;
  }
  return base;
}
