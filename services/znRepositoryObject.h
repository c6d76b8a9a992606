// What the figure repositories hand out: listed objects, figures and categories.
#pragma once

#include <wx/bitmap.h>
#include <wx/dataobj.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Ids are -1 where the object has no counterpart in that source.
class znRepositoryObject {
 public:
  virtual ~znRepositoryObject();

  std::int32_t localId = -1;
  std::int32_t remoteId = -1;
  std::int32_t categoryId = -1;
  wxString name;
  // "/" at the top level, else "/" and each ancestor category's name followed by "/".
  wxString fullPath;
  wxBitmap image;
};

class znRepositoryFigure : public znRepositoryObject {
 public:
  wxString header;
  wxString footer;
  // The figure document in the clipboard format "XML"; only for a figure fetched in full.
  std::unique_ptr<wxCustomDataObject> clipboardData;
  // Compared for equality only.
  wxString hashCode;
  bool userCreated = false;
  // The picture's PNG bytes as the service sent them; empty for local figures.
  std::vector<std::uint8_t> imageData;
};

class znRepositoryCategory : public znRepositoryObject {
 public:
  struct Subcategory {
    wxString name;
    std::int32_t id = 0;
  };

  // As the service reports it; -1 when not reported.
  std::int32_t numFigures = -1;
  std::vector<Subcategory> subcategories;
};

// A list's entries belong to the caller; what a listing drops, the repository destroys.
using znRepositoryCategoryList = std::vector<std::unique_ptr<znRepositoryCategory>>;
using znRepositoryFigureList = std::vector<std::unique_ptr<znRepositoryFigure>>;
