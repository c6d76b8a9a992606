// The renderer of a prescribed velocity and acceleration (a motor's scalars or an applied
// velocity's vectors): their two lines beside the driven relation, each edited in place.
#include "render/renderers/znVelocityAccelerationImage.h"

#include "document/items/znItemCast.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpression.h"
#include "render/renderers/znEditRequest.h"

// Succeeds only for an item of the right class whose two values can be read and whose first parent
// is an attached item. On any other item the base's Draw leaves the view untouched.
bool znVelocityAccelerationImage::FindLines(znItem& item, Lines& lines) const {
  auto* read = AsPtr<znVelocityAcceleration>(&item);
  if (!read) return false;
  SymExpression velocity, acceleration;
  if (!read->GetValues(velocity, acceleration)) return false;
  const auto parent = AsPtr<znAttachedItem>(read->GetParent(0).lock());
  if (!parent) return false;
  // The expressions are wrapped as complete results because the base measures and draws its labels
  // from znResult alone.
  lines.velocity = znResult(MakeValueObject(velocity), znResult::kComplete);
  lines.acceleration = znResult(MakeValueObject(acceleration), znResult::kComplete);
  // The item's own position is an offset from its parent's: a parent at (3, 4) and an offset of
  // (1, -2) put the lines at (4, 2).
  lines.position = parent->GetPosition(false) + read->GetPosition(false);
  return true;
}

// Points into the item itself: the base's CreateTarget writes the picked index through it and Draw
// compares against it, so it is valid only while the item lives.
std::int32_t* znVelocityAccelerationImage::PickedLine(znItem& item) const {
  auto* read = AsPtr<znVelocityAcceleration>(&item);
  return read ? &read->chosenResult : nullptr;
}

std::shared_ptr<znEditRequest> znVelocityAccelerationImage::MakeRequest(znItem& item,
                                                                        int index) const {
  auto* read = AsPtr<znVelocityAcceleration>(&item);
  if (!read) return nullptr;
  auto request = std::make_shared<znEditRequestSymbolic>();
  SymExpression velocity, acceleration;
  // When the values cannot be read the request still goes back, without text.
  if (read->GetValues(velocity, acceleration)) {
    if (index == kVelocityLine) request->SetText(wxString(velocity.AsString(15).c_str()));
    if (index == kAccelerationLine) request->SetText(wxString(acceleration.AsString(15).c_str()));
  }
  return request;
}
