// The outputs an exported app can show, with the looks of their items.
#include "document/znDocGetAllPotentialAppOutputsVisitor.h"

#include "document/items/znResultantAcceleration.h"

void znDoc::GetAllPotentialAppOutputsVisitor::VisitResultantAcceleration(
    znResultantAcceleration& item, const znItemHandle& self) {
  if (item.visible) GetMeasurementsAndExpressionsVisitor::VisitResultantAcceleration(item, self);
}

void znDoc::GetAllPotentialAppOutputsVisitor::AddOutput(znItem& item, const wxString& name) {
  if (properties_) (*properties_)[name] = *item.GetDisplayProperties();
}
