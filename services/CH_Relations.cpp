// The commands of the command language that tie two objects of the current engine by a
// relation; a relation the engine refuses leaves no trace, and none of them solves.
#include "services/CH_Relations.h"

#include "geometry/symbolic/SymFigureEngine.h"

void CH_Relation::Run(znXMLAttributeMap& attributes) {
  gobject* a = parser->FindObject(attributes[L"obj1"]);
  if (!a) return;
  gobject* b = parser->FindObject(attributes[L"obj2"]);
  if (!b) return;
  // Found objects mean an engine is open.
  Relate(*parser->CurrentEngine(), a, b, attributes);
}

void CH_Angle::Relate(SymFigureEngine& engine, gobject* a, gobject* b,
                      znXMLAttributeMap& attributes) const {
  SymScalar value;
  if (parser->ResolveValue(attributes[L"value"], value)) engine.add_angle(a, b, value, false, 1, 1);
}

void CH_Congruence::Relate(SymFigureEngine& engine, gobject* a, gobject* b,
                           znXMLAttributeMap&) const {
  engine.add_congruence(a, b);
}

void CH_Distance::Relate(SymFigureEngine& engine, gobject* a, gobject* b,
                         znXMLAttributeMap& attributes) const {
  SymScalar value;
  if (parser->ResolveValue(attributes[L"value"], value)) engine.add_distance(a, b, value);
}

void CH_Incidence::Relate(SymFigureEngine& engine, gobject* a, gobject* b,
                          znXMLAttributeMap&) const {
  engine.add_incidence(a, b);
}

void CH_PerpendicularConstraint::Relate(SymFigureEngine& engine, gobject* a, gobject* b,
                                        znXMLAttributeMap&) const {
  engine.add_perpendicular(a, b);
}
