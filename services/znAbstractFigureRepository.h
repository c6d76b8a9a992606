// The figure library's source interface: the local gallery and the online service alike.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "services/znRepositoryObject.h"

// Every operation answers true on success and runs to completion on the GUI thread. An inert
// repository answers true at once and changes nothing.
class znAbstractFigureRepository {
 public:
  virtual ~znAbstractFigureRepository();

  // The categories directly inside `parentId` (0: the top level of the local gallery).
  virtual bool ListCategories(znRepositoryCategoryList& list, int parentId) = 0;
  // The figures of the category; the online service also takes those already in the list as
  // the ones the caller knows.
  virtual bool ListFigures(znRepositoryFigureList& list, int categoryId) = 0;
  // One new figure in full: texts, full picture and clipboard data.
  virtual bool GetFigureWithId(std::unique_ptr<znRepositoryFigure>& figure, int id) = 0;
  virtual bool Search(znRepositoryFigureList& list, const wxString& query) = 0;
};
