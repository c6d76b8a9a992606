// The page of a drawing view's figure, its picture exported by the view.
#include "export/dialogs/znHtmlPageFileWriter.h"

#include <wx/intl.h>

#include "document/znDoc.h"
#include "export/dialogs/znHtmlPage.h"
#include "export/dialogs/znHtmlPageFigure.h"
#include "toolkit/ScreenServices.h"
#include "view/znDrawView.h"

namespace znHtmlPageFileWriter_cpp {

// Presents a drawing view as the figure that the page writer reads, for the length of one
// WritePage call. The page asks it for results and for the picture, and WritePage turns a failed
// write into a message. It holds the view by reference, so the view must outlive it.
class ViewFigure final : public znHtmlPageFigure {
 public:
  explicit ViewFigure(znDrawView& view) : view_(view) {}
  bool GetResults(znOutputMap& measurements, znOutputMap& expressions) override {
    znDoc* document = view_.GetDoc();
    // A view without a document leaves both maps untouched.
    if (!document) return false;
    document->GetMeasurementsAndExpressions(measurements, expressions);
    return true;
  }
  bool ExportPicture(const wxString& file, int dpi, const wxRect& region) override {
    return view_.ExportImage(file, dpi, 3, nullptr, region);
  }

 private:
  znDrawView& view_;
};

}  // namespace znHtmlPageFileWriter_cpp

bool znHtmlPageFileWriter::WritePage(znDrawView* view, const wxRect& region,
                                     const znHtmlSettings& settings) {
  // A missing view fails silently; the message below is for pages that could not be written.
  if (!view) return false;
  znHtmlPageFileWriter_cpp::ViewFigure figure(*view);
  znHtmlPage page(figure, settings, region);
  if (page.Write()) return true;
  ScreenServices::Get().ShowMessage(
      wxString::Format(_("The page %s could not be written."), settings.outputFile),
      _("Export Error"), wxOK | wxICON_ERROR);
  return false;
}
