// The readers of polygons, regular polygons and point traces.
#include "fileformat/DXH_Shape.h"

#include <vector>

#include "document/items/znItemCast.h"
#include "document/items/znPointTrace.h"
#include "document/items/znPolyLineCollection.h"
#include "document/items/znPolygonSideRecord.h"
#include "document/znDoc.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/figure_engine.h"

namespace {
namespace DXH_ShapeParts {

// Collects the parts of a shape in the reader as its child elements are read, then builds the
// shape from them through the document. Children of a polygon append side records, and children of
// a regular polygon append ids to a list chosen by their type, of which Build reads the one named
// here. The reader's side list is shared between polygons, so it is cleared both before and after
// each one. A point trace needs no children: it is built from its parent and then filled with the
// recorded positions.
const wchar_t* const kVertexKey = L"point";

}  // namespace DXH_ShapeParts
}  // namespace

using namespace DXH_ShapeParts;

void DXH_Polygon::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  DXH_QuantityItem::StartElement(name, attributes);
  // No engine place is kept for a polygon.
  index_ = -1;
  Reader().ClearPolygonSegments();
}

std::shared_ptr<znItem> DXH_Polygon::Build(znDoc& document) {
  document.ClearSelection();
  std::shared_ptr<znItem> polygon;
  // This refers to the reader's own list, so it must not be used after the ClearPolygonSegments
  // call below; the sides are copied out of it first.
  const auto& records = Reader().GetPolygonSegments();
  if (!records.empty()) {
    std::vector<znPolygonSideRecord> sides;
    for (const auto& record : records) {
      znPolygonSideRecord side;
      side.from = record.first;
      side.to = record.second;
      side.via = record.segment;
      side.kind = record.kind;
      sides.push_back(side);
    }
    polygon = document.LoadPolygonWithSegments(sides, {});
    // A polygon along a regular polygon's or a curve approximation's edges is the carrier's.
    if (polygon)
      for (const znPolygonSideRecord& side : sides)
        if (side.kind != znPolygonSideRecord::straight)
          if (const auto carrier = AsPtr<znPolyLineCollection>(side.via.lock());
              carrier && carrier->MatchesSides(sides))
            carrier->polygon = polygon;
  } else {
    // Parents that are not found or have no geometry are skipped, so the corners may be fewer than
    // the references: three ids with one unknown give two corners.
    std::vector<gobject_ptr> corners;
    for (int i = 0; i < Reader().CountReferences(znDocXml::kParentReference); ++i)
      if (const auto corner = Parent(i))
        if (const gobject_ptr object = corner->GetGeometry()) corners.push_back(object);
    polygon = document.LoadPolygon(corners, {});
  }
  Reader().ClearPolygonSegments();
  if (polygon) document.ClearSelection();
  return polygon;
}

void DXH_PolygonSegment::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  using e = znDocXml::polygon_segment;
  // The ids are resolved as the child is read, so the two end points and the object the side runs
  // along must already be registered.
  Reader().AddPolygonSegment(
      Reader().FindItemById(attributes[e::pt1]), Reader().FindItemById(attributes[e::pt2]),
      Reader().FindItemById(attributes[e::segment_object]), attributes[e::type]);
}

void DXH_Ngon::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::ngon;
  centre_ = attributes[e::center_pt];
  radiusPoint_ = attributes[e::radius_pt];
  maxIndex_ = ParseInt(attributes[e::max_index]);
  maxVertex_ = ParseInt(attributes[e::max_vertex]);
  const std::wstring& last = attributes[e::last_seg_exists];
  // Only these three exact spellings count as true; "True" or an empty text reads as false.
  lastSegment_ = last == L"1" || last == L"true" || last == L"t";
}

std::shared_ptr<znItem> DXH_Ngon::Build(znDoc& document) {
  const SymExpression sides = Reader().GetValueExpression(znDocXml::ngon::values::sides);
  if (!sides.HoldsScalar()) return nullptr;
  const int listed = Reader().CountReferences(kVertexKey);
  // Tested before the vector is filled, so an oversized list costs no lookups.
  if (listed > kMaxPolylineVertices) return nullptr;
  std::vector<znItemHandle> vertices;
  for (int i = 0; i < listed; ++i)
    vertices.push_back(Reader().FindItemById(Reader().GetReference(kVertexKey, i)));
  // What the element claims must be what it lists: never sized from the attributes alone.
  if (!vertices.empty()) {
    // Both claims are zero-based positions in the list: with five vertices listed the highest is
    // 4, so a claim of 5, or a negative one, drops the element.
    const int highest = listed - 1;
    if (maxVertex_ < 0 || maxVertex_ > highest || maxIndex_ < 0 || maxIndex_ > highest)
      return nullptr;
  }
  // The cast relies on the HoldsScalar test above; an expression of another kind must not get this
  // far.
  SymScalar count = static_cast<const SymExpressionScalar*>(sides.Object())->Scalar();
  // A count given by variables takes their values now: it fixes how many corners the polygon
  // has before the first solve.
  if (figure_engine* engine = document.GetEngine()) {
    // The count has to be tied to the engine's variables before Reevaluate, which would otherwise
    // not see their values.
    engine->consolidate_expression(count);
    count.Reevaluate();
  }
  return document.AddNGon(Reader().FindItemById(centre_), Reader().FindItemById(radiusPoint_),
                          count, vertices, maxIndex_, maxVertex_, lastSegment_);
}

void DXH_NgonItem::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  using e = znDocXml::ngon_item;
  Reader().AddReference(attributes[e::type], attributes[e::id]);
}

void DXH_PointTrace::ReadKind(znXMLAttributeMap& attributes) {
  traceData_ = attributes[znDocXml::point_trace::trace_data];
}

std::shared_ptr<znItem> DXH_PointTrace::Build(znDoc& document) {
  return document.AddPointTrace(Parent(0));
}

void DXH_PointTrace::AfterBuild(const std::shared_ptr<znItem>& item) {
  // The positions live in the trace's own record, so they can be read only once the item exists;
  // until then ReadKind keeps them as text.
  if (auto* trace = AsPtr<znPointTrace>(item.get())) trace->record.ReadText(traceData_);
}
