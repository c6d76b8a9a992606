// The vector tool.
#include "view/modes/znDrawVectorMode.h"

#include <wx/intl.h>

#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znModeHost.h"

// Keeps the segment tool's gestures and changes what they make: MakePreview supplies a gvector for
// the pending shape, and AddStraightItem adds the finished vector to the document and remembers it
// in lastVector. DrawOverlay lets the base tool draw first and then adds the vector renderer's
// picture.
znDrawVectorMode::znDrawVectorMode(znModeHost* owner) : znDrawLineMode(owner) {}

znDrawVectorMode::~znDrawVectorMode() = default;

wxString znDrawVectorMode::GetPrompt() {
  return wxGetTranslation("Drawing Vectors");
}

wxString znDrawVectorMode::GetCommandName() {
  return wxGetTranslation("Add Vector");
}

gobject_ptr znDrawVectorMode::MakePreview(gobject* start, gobject* end) {
  return gobject_ptr(new gvector(start, end));
}

std::shared_ptr<znItem> znDrawVectorMode::AddStraightItem(const znItemHandle& start,
                                                          const znItemHandle& end) {
  lastVector = view->GetDoc()->AddVector(start, end);
  return lastVector;
}

void znDrawVectorMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  znDrawLineMode::DrawOverlay(dc, geometry);
  if (!startPoint || !preview || !Is<gvector>(preview) || !view || !view->GetGeometry()) return;
  // The preview is wrapped in a znVector made for this draw, so the renderer of finished vectors
  // shows the pending one too.
  if (znItemImage* renderer = view->Renderer(znRendererKind::Vector))
    renderer->Draw(dc, view->GetGeometry(), std::make_shared<znVector>(preview));
}
