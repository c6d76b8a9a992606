// The reader of a picture element: the box at its rectangle with its picture from the embedded
// data, else (in a snapshot or a paste of this run) from the image cache by key, else a blank of
// the source size.
#pragma once

#include <string>

#include <wx/colour.h>

#include "document/edit/znBoxSettings.h"
#include "fileformat/znDocXmlHandler.h"

// The path the element names is never opened: a figure file may come from anyone and name any
// file. A box whose x, y, width or height is missing or not finite builds nothing; a source size
// that is not a whole number from 1 to the cache's side limit, or too large a picture, makes no
// blank; each is counted as dropped.
class DXH_Picture : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

  // Six hexadecimal digits; false for anything else.
  static bool ReadMask(const std::wstring& text, wxColour& out);
  // A whole decimal number from 1 to the limit; 0 for anything else.
  static int ReadSourceSide(const std::wstring& text, int limit);

 private:
  bool placed_ = false;
  bool sized_ = false;
  int drawIndex_ = -1;
  znPictureSettings settings_;
  bool masked_ = false;
  wxColour mask_;
};
