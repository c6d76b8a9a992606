// The outputs an exported app can show: every measurement's and expression's result computed
// now, with no filter, and the looks of the item each output name was last taken from.
#pragma once

#include <map>

#include "document/edit/znDocGetMeasurementsAndExpressionsVisitor.h"
#include "document/items/znDisplayProperties.h"

class znDocGetAllPotentialAppOutputsVisitor final
    : public znDocGetMeasurementsAndExpressionsVisitor {
 public:
  znDocGetAllPotentialAppOutputsVisitor(znOutputMap* measurements, znOutputMap* expressions,
                                        std::map<wxString, znDisplayProperties>* properties,
                                        znEditOutputContext* document)
      : znDocGetMeasurementsAndExpressionsVisitor(measurements, expressions, 0, true, document),
        properties_(properties) {}

  // Only a visible one is an output.
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle& self) override;
  // An equation is no output.
  void VisitEquationMeasure(znEquationMeasure&, const znItemHandle&) override {}

  void OnResultStored(znItem& item, const wxString& name) override { AddOutput(item, name); }
  // The item's looks under the output's name, replacing an earlier output's.
  void AddOutput(znItem& item, const wxString& name);

 private:
  std::map<wxString, znDisplayProperties>* properties_;
};
