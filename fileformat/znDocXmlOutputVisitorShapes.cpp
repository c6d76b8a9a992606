// The writer's elements of the shapes made of other items: polygons with their sides, regular
// polygons with their vertices.
#include <wx/string.h>

#include "document/items/znNgon.h"
#include "document/items/znPolygon.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPolygonSegment.h"
#include "toolkit/wxXmlOutputStream.h"

// Turns polygons and regular polygons into XML, one method per shape, each behaving according to
// phase_. While that is kMarking, a method only marks items and returns before it touches the
// stream. Otherwise it opens its element, writes the attributes, then the children for sides or
// vertices, then the display properties, and closes it. The geometry is reached through casts, so
// an item whose geometry has another type still gets its element, without the parts read from that
// geometry.
void znDocXmlOutputVisitor::VisitPolygon(znPolygon& item, const znItemHandle& self) {
  const gobject_ptr object = item.GetGeometry();
  const auto* polygon = As<gcurvilinear_polygon>(object.Get());
  if (phase_ == kMarking) {
    // A copied polygon takes its corners and their labels.
    if (MarkItem(item, self) && selectionOnly_ && polygon && document_) {
      polygon->sides.for_each([&](gobject& side) {
        if (const auto* edge = dynamic_cast<const gpolygon_segment*>(&side)) {
          MarkWithLabel(document_->FindItem(edge->end1.Get(), false));
          MarkWithLabel(document_->FindItem(edge->end2.Get(), false));
        }
      });
    }
    return;
  }
  if (!document_ || !Writes(self, kPolygons)) return;
  using e = znDocXml::polygon;
  using s = znDocXml::polygon_segment;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  if (polygon) {
    polygon->sides.for_each([&](gobject& side) {
      const auto* edge = dynamic_cast<const gpolygon_segment*>(&side);
      // This leaves only the current side's call; the sides after it are still written.
      if (!edge) return;
      // A carrier of 0 means that no item is named for the side. The "ngon" type needs a carrier,
      // so a side whose regular polygon has id 0 goes out as "segment", while a curve side stays
      // "curve" even with 0.
      unsigned carrier = 0;
      const wchar_t* type = L"segment";
      if (const auto* ngonSide = dynamic_cast<const SymGNgonPolygonSegment*>(edge)) {
        carrier = GetObjectItemId(ngonSide->ngon.Get());
        type = carrier != 0 ? L"ngon" : L"segment";
      } else if (const auto* curveSide =
                     dynamic_cast<const SymGCurveApproximationPolygonSegment*>(edge)) {
        carrier = GetObjectItemId(curveSide->approximation.Get());
        type = L"curve";
      }
      stream_.BeginElement(s::tag);
      stream_.WriteAttribute(s::pt1, GetObjectItemId(edge->end1.Get()));
      stream_.WriteAttribute(s::pt2, GetObjectItemId(edge->end2.Get()));
      stream_.WriteAttribute(s::segment_object, carrier);
      stream_.WriteAttribute(s::type, type);
      stream_.EndElement();
    });
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

// Marking is left to MarkAttached, and writing is filtered by kPolylineCollections, not by
// kPolygons as for a polygon.
void znDocXmlOutputVisitor::VisitNgon(znNgon& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkAttached(item, self);
    return;
  }
  if (!document_ || !Writes(self, kPolylineCollections)) return;
  using e = znDocXml::ngon;
  const gobject_ptr object = item.GetGeometry();
  const auto* ngon = dynamic_cast<const SymGNgon*>(object.Get());
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::center_pt, GetItemId(item.centre));
  stream_.WriteAttribute(e::radius_pt, GetItemId(item.radiusPoint));
  if (ngon) {
    stream_.WriteAttribute(e::max_index, static_cast<int>(ngon->HighestIndex()));
    stream_.WriteAttribute(e::max_vertex, static_cast<int>(ngon->HighestIndex()));
    stream_.WriteAttribute(e::last_seg_exists, ngon->HasClosingSide() ? 1 : 0);
  }
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  // The count comes from the item, so it is written even when the geometry cast gave null.
  WriteSymScalar(e::values::sides, SymExpression(item.GetCount()), true);
  if (ngon) {
    // The bound is inclusive: a highest index of 4 writes five points, 0 to 4. No index is written
    // with a point, so the order of the elements has to carry it.
    for (std::int32_t i = 0; i <= ngon->HighestIndex(); ++i) {
      stream_.BeginElement(znDocXml::ngon_item::tag);
      stream_.WriteAttribute(znDocXml::ngon_item::id, GetObjectItemId(ngon->VertexPoint(i)));
      stream_.WriteAttribute(znDocXml::ngon_item::type, L"point");
      stream_.EndElement();
    }
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}
