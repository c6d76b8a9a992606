// The boxes the reader and the modes add without a step of their own: pictures (stored, pasted
// or from a file), plot and table boxes and texts, each on a null object of the engine.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "document/items/znItem.h"

class wxImage;
class znEditAddContext;
class znPlotData;
struct znBoxSettings;
struct znPictureSettings;
struct znTextSettings;

class znDocAddBox {
 public:
  explicit znDocAddBox(znEditAddContext& context) : context_(context) {}

  // The stored picture always joins; its reason tells why it shows a blank or nothing.
  std::shared_ptr<znItem> AddPicture(const znPictureSettings& settings, wxString* reason);
  // A picture that will not load is refused with a message, its null object removed again.
  std::shared_ptr<znItem> AddPastedPicture(const znPictureSettings& settings, const wxImage& image);
  std::shared_ptr<znItem> AddPictureFromFile(const znPictureSettings& settings,
                                             const wxString& file);
  std::shared_ptr<znItem> AddPlotBox(const znBoxSettings& settings, std::int32_t kind,
                                     const std::shared_ptr<znPlotData>& data, std::int32_t options);
  std::shared_ptr<znItem> AddTableBox(const znBoxSettings& settings, std::int32_t kind,
                                      const std::shared_ptr<znPlotData>& data);
  // Converted, when given, tells whether the text was taken.
  std::shared_ptr<znItem> AddText(const znTextSettings& settings, bool* converted);

 private:
  znEditAddContext& context_;
};
