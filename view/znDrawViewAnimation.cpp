// The animated GIF export: one variable runs through its range, one rendering of the dragged
// region per frame; the variable gets its value back afterwards, also after a cancel.
#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/progdlg.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "toolkit/wxAnimationGIFEncoder.h"
#include "view/modes/znFileExportMode.h"
#include "view/znAnimationExportDialog.h"
#include "view/znDrawView.h"
#include "view/znImageExportRequest.h"

int znDrawView::AnimationFrameSteps(double fps, int duration, int mode) {
  const bool pingPong = mode == 2 || mode == 3;
  const double steps = fps * std::max(0, duration) * (pingPong ? 2 : 1);
  const int n = static_cast<int>(std::min(steps, 1e6));
  // Too short an animation would divide by zero: one step each way at the least.
  return std::max(n, pingPong ? 2 : 1);
}

int znDrawView::AnimationFrameCount(double fps, int duration, int mode) {
  const int n = AnimationFrameSteps(fps, duration, mode);
  // The modes that play once end where they began (or at the far end) with a frame of its own.
  return mode == 0 || mode == 2 ? n + 1 : n;
}

double znDrawView::AnimationValue(int frame, int steps, int mode, double minimum, double maximum) {
  if (mode == 2 || mode == 3) {
    const int half = steps / 2;
    if (frame < half) return minimum + (maximum - minimum) * frame / half;
    return maximum + (minimum - maximum) * (frame - half) / (steps - half);
  }
  return minimum + (maximum - minimum) * frame / steps;
}

void znDrawView::OnUpdateExportAnimation(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  event.Enable(!conflictLock && document && document->variables.Size() > 0);
}

void znDrawView::OnExportAnimation(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  znAnimationExportDialog dialog(document);
  if (!dialog.Execute()) return;
  PushMode(std::make_shared<znAnimationExportMode>(
      this, dialog.fileName, dialog.GetDpiOrScreen(), dialog.GetIterationsOrZero(),
      dialog.GetFpsOrDefault(), dialog.GetVariableName()));
}

int znDrawView::ExportAnimation(const wxString& file, int dpi, int iterations, double fps,
                                const wxString& variableName, const wxRect& rect) {
  znDoc* document = GetDoc();
  if (!document) return 0;
  int written = 0;
  wxAnimationGIFEncoder encoder(file);
  if (encoder.IsOk()) {
    encoder.SetLoopCount(iterations);
    encoder.SetFrameRate(fps);
    wxBusyCursor busy;
    const bool modified = document->IsModified();
    // The traces show this run alone.
    document->ClearPointTraces();
    znVariable* variable = document->variables.Find(variableName);
    const znVariable record = variable ? *variable : znVariable();
    // Kept as a number: the record's value shares its node with the engine's variable.
    const ZQReal kept = variable ? variable->value.Value() : ZQReal(0);
    const int mode = record.animationMode;
    const int steps =
        AnimationFrameSteps(encoder.ActualFrameRate(fps), record.animationDuration, mode);
    const int frames =
        AnimationFrameCount(encoder.ActualFrameRate(fps), record.animationDuration, mode);
    std::unique_ptr<wxProgressDialog> progress;
    if (!animationProgress)
      progress = std::make_unique<wxProgressDialog>(
          "Encoding", "Encoding animation file...", frames, nullptr,
          wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    for (int i = 0; i < frames; ++i) {
      const wxString message = wxString::Format("Encoding frame %d of %d...", i + 1, frames);
      const bool goOn =
          animationProgress ? animationProgress(i, frames) : progress->Update(i, message);
      if (!goOn) break;
      if (variable) {
        const double v = AnimationValue(i, steps, mode, record.minimum.value, record.maximum.value);
        variable->value.SetValue(ZQReal(v));
        document->variables.UpdateInEngine(variableName);
      }
      document->UpdatePointTraces();
      znImageExportRequest request;
      request.dpi = dpi;
      request.type = 0;
      request.refreshCanvas = true;
      request.rect = rect;
      if (!RenderImage(request) || !encoder.AddFrame(request.image)) break;
      ++written;
    }
    if (variable) {
      variable->value.SetValue(kept);
      document->variables.UpdateInEngine(variableName);
    }
    document->Modify(modified);
  }
  document->UpdateAllViews();
  return written;
}
