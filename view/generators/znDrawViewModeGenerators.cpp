// The generators the drawing and transformation modes arm, run for them by their view.
#include "view/generators/znExpressionGenerator.h"
#include "view/generators/znNgonGenerator.h"
#include "view/generators/znTracedItemGenerator.h"
#include "view/generators/znTransformGenerators.h"
#include "view/znDrawView.h"

// RunGenerator returns nothing, so the outcome is read from the generator's own fields afterwards;
// the generator has to be a local that outlives the call. The other runners here that report a
// result work the same way.
std::shared_ptr<znItem> znDrawView::RunArcGenerator(const znItemHandle& curve, const ZQReal& start,
                                                    const ZQReal& end, bool whole,
                                                    const std::shared_ptr<znItem>& startAt,
                                                    const std::shared_ptr<znItem>& endAt) {
  ArcGenerator generator(curve, start, end, whole, startAt, endAt);
  RunGenerator(generator);
  // Null when the generator did not report a creation, and also when the item is already gone by
  // the time its handle is locked.
  return generator.created ? generator.made.lock() : nullptr;
}

// Takes the same arguments as RunArcGenerator and follows the same rule for null, so a mode can
// treat the two alike.
std::shared_ptr<znItem> znDrawView::RunCurveApproximationGenerator(
    const znItemHandle& curve, const ZQReal& start, const ZQReal& end, bool whole,
    const std::shared_ptr<znItem>& startAt, const std::shared_ptr<znItem>& endAt) {
  CurveApproximationGenerator generator(curve, start, end, whole, startAt, endAt);
  RunGenerator(generator);
  return generator.created ? generator.made.lock() : nullptr;
}

// On false the caller's polygon is left untouched, so the return value has to be tested before the
// pointer is used.
bool znDrawView::RunNgonGenerator(const znItemHandle& centre, const znItemHandle& vertex,
                                  std::shared_ptr<znItem>& polygon) {
  NgonGenerator generator(centre, vertex);
  RunGenerator(generator);
  if (!generator.created) return false;
  polygon = generator.polygon.lock();
  return true;
}

// The 0 is the expression flag, which makes WantsImmediateResult true for both kinds, as the
// annotation generator inherits that test.
void znDrawView::RunExpressionGenerator(const s_point& pagePosition, bool annotation) {
  if (annotation) {
    ExpressionAnnotationGenerator generator(pagePosition, 0);
    RunGenerator(generator);
  } else {
    ExpressionGenerator generator(pagePosition, 0);
    RunGenerator(generator);
  }
}

// Each case builds its own generator class and runs it through the common base, so the driver
// needs to know nothing of the kind. The defining item always goes first, then the items to
// transform. A new kind needs a case here, as an unlisted one falls through and makes nothing.
void znDrawView::RunTransformGenerator(Transform kind, const znItemHandle& defining,
                                       const std::vector<znItemHandle>& items) {
  switch (kind) {
    case Transform::Reflection: {
      ReflectionGenerator generator(defining, items);
      RunGenerator(generator);
      break;
    }
    case Transform::Rotation: {
      RotationGenerator generator(defining, items);
      RunGenerator(generator);
      break;
    }
    case Transform::Dilation: {
      DilationGenerator generator(defining, items);
      RunGenerator(generator);
      break;
    }
    case Transform::Translation: {
      TranslationGenerator generator(defining, items);
      RunGenerator(generator);
      break;
    }
  }
}
