// The regular polygon item: n sides about a centre point through a radius point, one of its
// vertices, over the engine's n-gon object.
#pragma once

#include "document/items/znPolyLineCollection.h"

class znNgon : public znPolyLineCollection {
 public:
  znNgon(const gobject_ptr& object, const gobject_ptr& companion, znItemDocument* document,
         const SymScalar& count, const znItemHandle& centre, const znItemHandle& radiusPoint);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::closed_shape; }
  wxString GetTypeName() const override;
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  SymScalar GetCount() const override;
  bool IsNgon() const override { return true; }
  // Vertex 0 and the highest vertex present.
  bool GetLabelSegment(s_point& first, s_point& second) const override;
  void Delete(znItemDocument& document) override;

  // Null when the item is gone or is not a point.
  gobject_ptr GetCentreObject() const;
  gobject_ptr GetRadiusPointObject() const;
  // Built on exactly these two point objects, in this order.
  bool IsBuiltOn(const gobject_ptr& centre, const gobject_ptr& radiusPoint) const;

  znItemHandle centre;
  znItemHandle radiusPoint;
};
