// The trace of a point: the curve through the positions its point took while the figure was
// dragged or animated.
#include "document/items/znPointTrace.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

// Binds a trace to the engine object it was made with, while the point it follows is looked up
// through parent 0 on each call and may be gone by then.
znPointTrace::znPointTrace(const gobject_ptr& object) : object_(object) {}
znPointTrace::~znPointTrace() = default;

wxString znPointTrace::GetTypeName() const {
  return _("point trace");
}

bool znPointTrace::ReplaceGeometry(const gobject_ptr& object) {
  if (!object) return false;
  object_ = object;
  return true;
}

// The result is a bare pointer that does not keep the point alive, so it should not be stored.
gobject* znPointTrace::GetTracedPointObject() const {
  const auto parent = GetParent(0).lock();
  gobject_ptr object = parent ? parent->GetGeometry() : gobject_ptr();
  return Is<gpoint>(object.Get()) ? object.Get() : nullptr;
}

s_point znPointTrace::GetTracedPosition() const {
  const gobject* point = GetTracedPointObject();
  return point ? point->position() : s_point(0, 0);
}

void znPointTrace::ClearPointTraceFlag() {
  const auto parent = GetParent(0).lock();
  if (!parent) return;
  const znDisplayProperties* own = parent->GetDisplayProperties();
  // The flag is changed on a copy and handed back through the setter; a parent without properties
  // starts from the defaults.
  znDisplayProperties copy = own ? *own : znDisplayProperties();
  copy.SetPointTrace(false);
  parent->SetDisplayProperties(copy);
}
