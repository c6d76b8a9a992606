// The page writer the view's page export runs: the figure's page written beside its pictures.
#pragma once

#include "view/znHtmlPageWriter.h"

class znHtmlPageFileWriter : public znHtmlPageWriter {
 public:
  bool WritePage(znDrawView* view, const wxRect& region, const znHtmlSettings& settings) override;
};
