// The device rectangle the drawn items cover, from the shapes recorded at the last paint.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "document/znItemVisitor.h"

class znDoc;
class znDrawView;
class znItemLookup;

class znExtentVisitor : public znItemVisitor {
 public:
  // clip: every contribution is cut to the canvas; selectedOnly: other items add nothing.
  znExtentVisitor(znDrawView* view, znDoc* document, bool clip, bool selectedOnly);

  void VisitItem(znItem& item, const znItemHandle& self) override;
  // Lines without ends have no extent.
  void VisitLineInfinite(znLineInfinite&, const znItemHandle&) override {}
  void VisitLineAxis(znLineAxis&, const znItemHandle&) override {}

  // The walk over all the document's items.
  void Run();

  znDrawView* view;
  znDoc* document;
  bool clip;
  bool selectedOnly;
  wxRect window;  // the canvas client area
  wxRect extent;
  std::shared_ptr<znItemLookup> lookup;
};
