// What the page export asks of the page writer: the HTML page of a figure with its outputs,
// behind one interface that the page layer installs at start-up.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

class znDrawView;
class znHtmlSettings;

class znHtmlPageWriter {
 public:
  virtual ~znHtmlPageWriter();

  // The page of the view's figure showing the region (canvas device pixels), with the page
  // settings; false, after telling the user, when it could not be written.
  virtual bool WritePage(znDrawView* view, const wxRect& region,
                         const znHtmlSettings& settings) = 0;

  // The installed writer; null until one is installed.
  static znHtmlPageWriter* Get();
  // Installs a writer (or none); answers the one installed before.
  static std::unique_ptr<znHtmlPageWriter> Install(std::unique_ptr<znHtmlPageWriter> writer);
};
