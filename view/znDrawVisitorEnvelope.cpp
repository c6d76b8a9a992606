// The draw visitor's envelopes: the traced items drawn at each parameter value, in colours over
// white for the envelope's opacity, kept as a picture that pans reuse.
#include <cmath>
#include <list>
#include <utility>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znEnvelope.h"
#include "document/znDoc.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/figure_engine.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znEnvelopeBufferSet.h"
#include "render/geometry/znEnvelopeImageBuffer.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/znDrawEnvelopeVisitor.h"
#include "view/znDrawView.h"
#include "view/znDrawVisitor.h"
#include "view/znExtentRecordingScope.h"

namespace znDrawVisitorEnvelopeFile {

wxColour OverWhite(const wxColour& c, int alpha) {
  const auto channel = [alpha](int v) { return v * alpha / 255 + 255 - alpha; };
  return wxColour(channel(c.Red()), channel(c.Green()), channel(c.Blue()), c.Alpha());
}

// The traced items take colours over white for the envelope's opacity while it lives.
class TracedColours {
 public:
  TracedColours(const std::list<znItemHandle>& items, int alpha) {
    for (const znItemHandle& handle : items) {
      const auto item = handle.lock();
      znDisplayProperties* own = item ? item->GetDisplayProperties() : nullptr;
      if (!own) continue;
      saved_.emplace_back(item, *own);
      const int category = item->GetDisplayCategory();
      znDisplayProperties blended(*own);
      blended.SetFillColour(OverWhite(own->GetFillColour(category), alpha));
      blended.SetTextColour(OverWhite(own->GetTextColour(category), alpha));
      blended.SetLineColour(OverWhite(own->GetLineColour(category), alpha));
      blended.SetPointColour(OverWhite(own->GetPointColour(category), alpha));
      item->SetDisplayProperties(blended);
    }
  }
  ~TracedColours() {
    for (auto& [item, properties] : saved_) item->SetDisplayProperties(properties);
  }
  TracedColours(const TracedColours&) = delete;
  TracedColours& operator=(const TracedColours&) = delete;

 private:
  std::vector<std::pair<std::shared_ptr<znItem>, znDisplayProperties>> saved_;
};

bool IsDocumentVariable(znDoc& document, const SymScalar& variable) {
  if (!variable.Node()) return false;
  const std::wstring name = variable.AsString(15).c_str();
  variable_array values;
  document.GetVariableValues(values);
  for (std::int32_t i = 0; i < values.count(); ++i)
    if (values.name_at(i).ToString() == name) return true;
  return false;
}

}  // namespace znDrawVisitorEnvelopeFile

wxRect znDrawVisitor::VisibleDeviceRect() const {
  if (dc && !dc->visibleRect.IsEmpty()) return dc->visibleRect;
  return geometry->ModelToDeviceRect(geometry->GetVisibleRegion());
}

void znDrawVisitor::DrawEnvelopeSteps(znEnvelope& envelope, tqDC* target, bool shown) {
  using namespace znDrawVisitorEnvelopeFile;
  znDoc* document = view->GetDoc();
  if (!document || !target) return;
  SymScalar variable;
  ZQReal start(0), end(0), steps(0);
  envelope.GetParameters(variable, start, end, steps);
  if (!IsDocumentVariable(*document, variable) || steps < ZQReal(1)) return;
  // Each member is the traced items' exact values at one value of the variable.
  if (figure_engine* engine = document->GetEngine()) engine->ensure_exact();
  const znDisplayProperties* own = envelope.GetDisplayProperties();
  int t = own ? own->GetTransparency(envelope.GetDisplayCategory()) : 0;
  if (!shown) t = 100 - (100 - t) * 40 / 100;
  const TracedColours colours(envelope.GetGeneratingItems(), (100 - t) * 255 / 100);
  const double first = start.value, last = end.value;
  const double step = envelope.GetParameterStep().value;
  // A count of values, so that rounding never adds or drops the last one; a range of no
  // length draws its one value once.
  const auto count = static_cast<long>(steps.value);
  for (long i = 0; i < count; ++i) {
    const double value = first + step * static_cast<double>(i);
    if (value > last + std::abs(step) * 1e-9 + 1e-12) break;
    znDrawEnvelopeVisitor visitor(view, target, lookup.get(), variable, ZQReal(value));
    for (const znItemHandle& traced : envelope.GetGeneratingItems())
      if (const auto item = traced.lock()) item->Accept(visitor, traced);
    if (!(step > 0)) break;
  }
}

std::shared_ptr<znEnvelopeImageBuffer> znDrawVisitor::MakeEnvelopePicture(znEnvelope& envelope,
                                                                          const wxRect& visible) {
  wxRect area = visible;
  area.Inflate(visible.width / 2, visible.height / 2);
  auto picture = std::make_shared<znEnvelopeImageBuffer>();
  tqDC& image = picture->BeginMasked(area.GetSize());
  if (!image.GetDC()) return nullptr;
  // Drawn in the canvas's device coordinates, the area's corner at the picture's.
  image.SetDeviceOrigin(-area.x, -area.y);
  image.visibleRect = area;
  image.BeginExtentRecording(0);
  DrawEnvelopeSteps(envelope, &image, true);
  image.EndExtentRecording();
  picture->recorder = image.GetExtentRecorder();
  image.SetDeviceOrigin(0, 0);
  picture->Finish();
  picture->SetDeviceRect(area);
  picture->SetModelAnchor(geometry->DeviceToModel(area.GetTopLeft()));
  picture->SetModelRegion(geometry->DeviceToModelRect(area));
  return picture;
}

void znDrawVisitor::VisitEnvelope(znEnvelope& envelope, const znItemHandle& self) {
  if (!view || !lookup || !geometry || !dc) return;
  const bool shown = envelope.IsShown(lookup.get(), showHidden);
  if (!shown && !ghostHidden) return;
  znItemImage* renderer = view->images.Get(znRendererKind::Envelope);
  auto* cache = dynamic_cast<znEnvelopeBufferSet*>(dc->GetEnvelopeBufferSet().get());
  // A faded envelope is drawn afresh: its picture would outlive the hide/show mode.
  if (!dc->GetEnvelopeFlag() || !cache || !shown) {
    if (pass == drawing && renderer) view->DrawItemHighlight(*dc, self, *renderer);
    znExtentRecordingScope scope(dc, &view->itemExtents, self, pass == measuring, 0);
    DrawEnvelopeSteps(envelope, dc, shown);
    return;
  }
  const wxRect visible = VisibleDeviceRect();
  auto picture = std::dynamic_pointer_cast<znEnvelopeImageBuffer>(cache->Find(self));
  if (!picture || !picture->Covers(geometry->DeviceToModelRect(visible))) {
    picture = MakeEnvelopePicture(envelope, visible);
    if (!picture) return;
    cache->Store(picture, self);
  }
  // Where a pan has moved the picture's corner. A recorder's copy shares its shapes, so moving
  // the copy moves the picture's own: they stay at its last place, which it keeps.
  const wxPoint at = geometry->ModelToDevice(picture->GetModelAnchor());
  const wxPoint shift = at - picture->GetDeviceRect().GetTopLeft();
  picture->SetDeviceRect(wxRect(at, picture->GetDeviceRect().GetSize()));
  tqExtentRecorder shapes(picture->recorder);
  shapes.Offset(shift.x, shift.y);
  if (pass == measuring) {
    view->itemExtents.Add(self, shapes);
    return;
  }
  if (renderer) view->DrawItemHighlight(*dc, self, *renderer);
  picture->Draw(*dc, at.x, at.y);
}
