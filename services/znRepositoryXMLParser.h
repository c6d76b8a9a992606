// The reader of the online library's XML replies: category lists, figure lists, one figure.
#pragma once

#include <wx/string.h>

#include "fileformat/xml/znXMLParser.h"
#include "services/znRepositoryObject.h"

// Every element handler works on the last object of its list, wherever the element stands. The
// lists own what the parse built until the repository takes it; the "categories", "figures" and
// "figureDetail" start tags empty them (destroying what nobody took), Parse itself does not.
class znRepositoryXMLParser : public znXMLParser {
 public:
  enum Mode : int { kCategoryMode = 0, kFigureMode = 1 };

  // Registers the handlers on the first call; true when the whole reply was read. The reply is
  // a stranger's: the base parser reads no document type and no outside entity.
  bool Parse(const wxString& reply, Mode mode);

  Mode GetMode() const { return mode_; }
  znRepositoryCategoryList& Categories() { return categories_; }
  znRepositoryFigureList& Figures() { return figures_; }
  // Null while the list is empty.
  znRepositoryCategory* LastCategory() {
    return categories_.empty() ? nullptr : categories_.back().get();
  }
  znRepositoryFigure* LastFigure() { return figures_.empty() ? nullptr : figures_.back().get(); }

 private:
  void RegisterTagHandlers();

  Mode mode_ = kCategoryMode;
  znRepositoryCategoryList categories_;
  znRepositoryFigureList figures_;
  bool registered_ = false;
};
