// A windowless view for document tests: counts its updates and takes the conflict report, which
// it holds until the test releases it.
#pragma once

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/docview.h>

#include "document/znDoc.h"
#include "document/znDocEvents.h"

class TestView : public wxView {
 public:
  explicit TestView(znDoc& document) {
    SetDocument(&document);
    Bind(QUIRELLE_EVT_DOC_VARIABLES_CHANGED,
         [this](wxCommandEvent& event) { variableCodes.push_back(event.GetInt()); });
    Bind(QUIRELLE_EVT_DOC_TRANSFORM,
         [this](znDocTransformEvent& event) { frameScales.push_back(event.record.scale); });
  }
  // Leaves the document's list quietly: the toolkit closes a document whose last view goes.
  ~TestView() override {
    if (wxDocument* document = GetDocument()) {
      document->GetViews().DeleteObject(this);
      m_viewDocument = nullptr;
    }
  }

  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView*, wxObject*) override {
    ++updates;
    if (auto* document = dynamic_cast<znDoc*>(GetDocument()))
      if (auto report = document->TakeConflictReport()) conflict = std::move(report);
  }
  void ReleaseConflict() { conflict.reset(); }
  // Handles what was queued to the view and the document, as the event loop would.
  static void Pump() {
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }

  int updates = 0;
  std::shared_ptr<znDocConstraintAddedReport> conflict;
  // The queued events, once the test has pumped them.
  std::vector<int> variableCodes;
  std::vector<ZQReal> frameScales;
};
