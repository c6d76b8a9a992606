// The commands of the command language that open engines, make their objects, select and solve.
#include "services/CH_Geometry.h"

#include "engine/nodes/ZQName.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Pairs with EndElement: the start tag pushes one engine and the end tag pops one, so the commands
// between them find it as the current engine.
void CH_NewDocument::Run(znXMLAttributeMap&) {
  parser->PushEngine();
}

void CH_NewDocument::EndElement(const std::wstring&, std::wstring) {
  if (parser) parser->PopEngine();
}

void CH_Point::Run(znXMLAttributeMap& attributes) {
  const std::wstring& name = attributes[L"name"];
  double x = 0, y = 0;
  if (name.empty() || !ReadCommandNumber(attributes[L"x"], x) ||
      !ReadCommandNumber(attributes[L"y"], y))
    return;
  // The lookup comes before any creation, so repeating a name moves the existing point instead of
  // adding a second one under it.
  if (gpoint* point = as_gpoint(parser->FindObjectOfKind(name, gk_point))) {
    point->set_position(s_point(ZQReal(x), ZQReal(y)));
    return;
  }
  SymFigureEngine* engine = parser->CurrentEngine();
  if (!engine) return;
  // Only creation truncates. With x="2.7" the first command makes the point at 2, and the same
  // command given again moves it to 2.7.
  const gobject_ptr made = engine->add_point_xy(TruncatedInteger(x), TruncatedInteger(y), false);
  if (made) engine->register_name(*made, ZQName(name));
}

void CH_Segment::Run(znXMLAttributeMap& attributes) {
  const std::wstring& name = attributes[L"name"];
  if (name.empty()) return;
  gobject* first = parser->FindObjectOfKind(attributes[L"point1"], gk_point);
  if (!first) return;
  gobject* second = parser->FindObjectOfKind(attributes[L"point2"], gk_point);
  // Only a segment blocks the name; an object of another kind that bears it does not.
  if (!second || parser->FindObjectOfKind(name, gk_segment)) return;
  // Needs no null check, because the two points found above imply an open engine.
  SymFigureEngine* engine = parser->CurrentEngine();
  const gobject_ptr made = engine->add_segment(first, second, false);
  if (made) engine->register_name(*made, ZQName(name));
}

void CH_SelectObject::Run(znXMLAttributeMap& attributes) {
  const std::wstring& name = attributes[L"name"];
  if (name.empty()) return;
  // Finds an object of whatever kind, and a found object again implies a current engine.
  if (gobject* object = parser->FindObject(name)) parser->CurrentEngine()->flag_object(*object);
}

void CH_MakePolygonFromSelection::Run(znXMLAttributeMap& attributes) {
  const std::wstring& dest = attributes[L"dest"];
  SymFigureEngine* engine = parser->CurrentEngine();
  // Checked before the polygon is made, so that no polygon is left without a name to reach it by.
  if (dest.empty() || !engine) return;
  // Works on the marks set by CH_SelectObject. They stay set afterwards, so a later polygon
  // command sees the earlier selections as well.
  const gobject_ptr made = engine->add_polygon_from_flagged(true);
  if (made) engine->register_name(*made, ZQName(dest));
}

void CH_ResolveConstraints::Run(znXMLAttributeMap&) {
  // The relation commands only add their relations; the solving is left to this command.
  if (SymFigureEngine* engine = parser->CurrentEngine()) engine->solve(false);
}
