// The renderer of a measured velocity and acceleration: their two named lines at the measure's
// place; a click edits the output's name.
#include "render/renderers/znVelocityAccelerationMeasureImage.h"

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "render/renderers/znEditRequest.h"

bool znVelocityAccelerationMeasureImage::FindLines(znItem& item, Lines& lines) const {
  auto* measure = AsPtr<znVelocityAccelerationMeasure>(&item);
  if (!measure) return false;
  // Fills both results before the parent is looked at, so a false return can leave them set; the
  // position is then not written and the base's Draw drops the lines.
  measure->GetResults(measure->model, lines.velocity, lines.acceleration, false);
  const std::shared_ptr<znItem> parent = measure->GetParent(0).lock();
  // The parent decides how the stored position is read: with an attached parent it is an offset
  // added to the parent's position, with a point or a line it is the model position itself. Any
  // other parent gives no lines.
  if (auto* attached = AsPtr<znAttachedItem>(parent.get()))
    lines.position = attached->GetPosition(false) + measure->GetPosition(false);
  else if (Is<znPoint>(parent) || Is<znLine>(parent))
    lines.position = measure->GetPosition(false);
  else
    return false;
  return true;
}

std::int32_t* znVelocityAccelerationMeasureImage::PickedLine(znItem& item) const {
  auto* measure = AsPtr<znVelocityAccelerationMeasure>(&item);
  return measure ? &measure->chosenResult : nullptr;
}

// The index is ignored because both lines lead to the same edit, that of the output's name; the
// base still stores the index in the request.
std::shared_ptr<znEditRequest> znVelocityAccelerationMeasureImage::MakeRequest(znItem& item,
                                                                               int) const {
  if (!Is<znVelocityAccelerationMeasure>(&item)) return nullptr;
  return std::make_shared<znEditRequestOutputName>();
}
