// The outputs an exported app can show, with the looks of their items.
#include "document/edit/znDocGetAllPotentialAppOutputsVisitor.h"

#include "document/items/znResultantAcceleration.h"

void znDocGetAllPotentialAppOutputsVisitor::VisitResultantAcceleration(
    znResultantAcceleration& item, const znItemHandle& self) {
  if (item.visible)
    znDocGetMeasurementsAndExpressionsVisitor::VisitResultantAcceleration(item, self);
}

void znDocGetAllPotentialAppOutputsVisitor::AddOutput(znItem& item, const wxString& name) {
  if (properties_) (*properties_)[name] = *item.GetDisplayProperties();
}
