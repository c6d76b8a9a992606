// Collects the named results of a figure's measurements and expressions into two maps, filtered
// by mode: all, vector or scalar results, each as shown or as numbers, or the complete ones.
#include "document/edit/znDocGetMeasurementsAndExpressionsVisitor.h"

#include "document/edit/znEditOutputContext.h"
#include "document/items/znAreaPerimeterMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znQuantityItem.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znDocGetMeasurementsAndExpressionsVisitorFile {

// The item's value mode while a result is taken as a number, put back when it leaves.
class NumericMode {
 public:
  // When inactive, or when the item is none of the three classes, the pointer stays null and the
  // destructor does nothing. Otherwise a mode of 0, say, becomes 1 and goes back to 0 at the end
  // of the scope.
  NumericMode(znItem& item, bool active) {
    if (!active) return;
    if (auto* quantity = AsPtr<znQuantityItem>(&item)) mode_ = &quantity->resultMode;
    if (auto* shape = AsPtr<znAreaPerimeterMeasure>(&item)) mode_ = &shape->resultMode;
    if (auto* expression = AsPtr<znExpression>(&item)) mode_ = &expression->resultMode;
    if (!mode_) return;
    saved_ = *mode_;
    *mode_ = 1;
  }
  ~NumericMode() {
    if (mode_) *mode_ = saved_;
  }
  // A copy would write the saved mode back a second time.
  NumericMode(const NumericMode&) = delete;
  NumericMode& operator=(const NumericMode&) = delete;

 private:
  // Points into the item and does not own it: the item must outlive this object, so callers lock
  // it into a shared pointer first.
  std::int32_t* mode_ = nullptr;
  std::int32_t saved_ = 0;
};

}  // namespace znDocGetMeasurementsAndExpressionsVisitorFile

// Each entry of the list becomes one visit method that passes its handle to Take. The map argument
// gets an underscore pasted on, so measurements names the member measurements_.
#define QUIRELLE_OUTPUT_VISIT_DEFINITION(visit, map, vector)                               \
  void znDocGetMeasurementsAndExpressionsVisitor::Visit##visit(zn##visit&,                 \
                                                               const znItemHandle& self) { \
    Take(self, map##_, vector);                                                            \
  }
QUIRELLE_OUTPUT_VISITS(QUIRELLE_OUTPUT_VISIT_DEFINITION)
#undef QUIRELLE_OUTPUT_VISIT_DEFINITION

bool znDocGetMeasurementsAndExpressionsVisitor::Admits(const znResult& result, bool vector) const {
  // The modes go in pairs: a scalar result passes in 4 and 5 and is refused in 2 and 3. Mode 6
  // looks only at the state, and unknown modes admit nothing.
  switch (mode_) {
    case 0:
    case 1: return true;
    case 2:
    case 3: return vector;
    case 4:
    case 5: return !vector;
    case 6: return result.state == znResult::kComplete;
    default: return false;
  }
}

void znDocGetMeasurementsAndExpressionsVisitor::Take(const znItemHandle& self, znOutputMap* map,
                                                     bool vector) {
  using namespace znDocGetMeasurementsAndExpressionsVisitorFile;
  const std::shared_ptr<znItem> item = self.lock();
  auto* results = AsPtr<znItemSymbolicResult>(item.get());
  // The filter judges the stored result, before any fresh computation below.
  if (!results || !map || !Admits(results->GetValue(), vector)) return;
  const wxString name = results->GetValue().name.ToString();
  if (name.empty()) return;
  // This must come before the result is taken, and it lasts until the method returns, so the hook
  // at the end still sees the numeric mode.
  NumericMode numeric(*item, RealMode());
  figure_engine* figure = document_ && computeNow_ ? document_->FigureEngine() : nullptr;
  znResult result = figure ? results->GetResultNow(figure, 0, true) : results->GetValue();
  // An evaluation not delivered yet, or stopped before it was, leaves no value: computed afresh,
  // the exact value stands in for it.
  if (figure && !result.GetValue()) {
    bool ok = false;
    const znValuePtr exact = results->ComputeSymbolicValue(figure, ok);
    if (ok && exact) {
      // A result built from a value and a state still needs its name and settings, which come from
      // the item's generator.
      result = znResult(exact, znResult::kComplete);
      result.name = results->generator.GetName();
      result.settings = results->generator.GetResultSettings(false);
    }
  }
  (*map)[name] = result;
  // The hook runs once the entry is in the map. A later item of the same name replaces the earlier
  // entry.
  OnResultStored(*item, name);
}

void znDocGetMeasurementsAndExpressionsVisitor::VisitVelocityAccelerationMeasure(
    znVelocityAccelerationMeasure&, const znItemHandle& self) {
  using namespace znDocGetMeasurementsAndExpressionsVisitorFile;
  const std::shared_ptr<znItem> item = self.lock();
  // This item gives two scalar results, so the vector modes 2 and 3 are refused along with those
  // outside 0 to 6.
  if (!item || !measurements_ || mode_ == 2 || mode_ == 3 || mode_ < 0 || mode_ > 6) return;
  NumericMode numeric(*item, RealMode());
  const znResult first = item->GetResult(0), second = item->GetResult(1);
  // Both results are stored or neither: one incomplete result in mode 6, or one empty name, drops
  // the pair.
  if (mode_ == 6 && (first.state != znResult::kComplete || second.state != znResult::kComplete))
    return;
  const wxString a = first.name.ToString(), b = second.name.ToString();
  if (a.empty() || b.empty()) return;
  (*measurements_)[a] = first;
  OnResultStored(*item, a);
  (*measurements_)[b] = second;
  OnResultStored(*item, b);
}
