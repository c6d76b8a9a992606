// The item visitor that makes one drawable item's app object through the model builder.
#pragma once

#include "document/items/znItemVisitor.h"

class AppletGeometryObject;
class GeometryAppletModel;
class gobject;
class znDisplayProperties;

// Lives for one item: after the item accepted it, created is the object made for it, or null
// when the item's engine object does not fit. It neither draws nor tests visibility; the model
// owns what it makes. Kinds not listed keep the visitor's defaults (an axis reaches the line
// visit, which does nothing: the generator makes axes itself).
class znAppletObjectCreator : public znItemVisitor {
 public:
  explicit znAppletObjectCreator(GeometryAppletModel& model) : model_(model) {}

  void VisitArc(znArc& item, const znItemHandle& self) override;
  void VisitCartesianFunction(znCartesianFunction& item, const znItemHandle& self) override;
  void VisitConic(znConic& item, const znItemHandle& self) override;
  void VisitCircle(znCircle& item, const znItemHandle& self) override;
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;
  void VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) override;
  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override;
  void VisitLocus(znLocus& item, const znItemHandle& self) override;
  void VisitParametricCurve(znParametricCurve& item, const znItemHandle& self) override;
  void VisitPoint(znPoint& item, const znItemHandle& self) override;
  void VisitPointTrace(znPointTrace& item, const znItemHandle& self) override;
  void VisitPolarFunction(znPolarFunction& item, const znItemHandle& self) override;
  void VisitPolygon(znPolygon& item, const znItemHandle& self) override;
  void VisitVector(znVector& item, const znItemHandle& self) override;

  // The item's line colour, width and style, fill colour and style and transparency under the
  // category into the object.
  static void CopyStyle(const znDisplayProperties& properties, int category,
                        AppletGeometryObject& object);
  // The item's graph object while the engine still holds it; null once it was removed.
  static gobject* LiveGeometry(const znItem& item);

  AppletGeometryObject* created = nullptr;

 private:
  // Styles the object of the item and keeps it; a null object leaves created null.
  void Keep(znItem& item, AppletGeometryObject* object);
  // Curves of formulas: the curve, its domain from the drawing when asked, its samples.
  void MakeCurve(znLineCacheItem& item, bool domainFromDrawing);

  GeometryAppletModel& model_;
};
