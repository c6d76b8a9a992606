// The intersection adds: free points near the crossings of two curves not yet marked, each made
// incident to both, as one step with one solve and one result refresh.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class s_point;
class znCircle;
class znConic;
class znEditAddContext;
class znLine;

class znDocAddIntersection {
 public:
  explicit znDocAddIntersection(znEditAddContext& context) : context_(context) {}

  // Two circles, a circle or conic and a line, two lines; the last point made, or empty.
  std::shared_ptr<znItem> Add(const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddCircleCircle(const std::shared_ptr<znCircle>& c1,
                                          const std::shared_ptr<znCircle>& c2,
                                          const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddCircleLine(const std::shared_ptr<znCircle>& circle,
                                        const std::shared_ptr<znLine>& line, const znItemHandle& a,
                                        const znItemHandle& b);
  std::shared_ptr<znItem> AddConicLine(const std::shared_ptr<znConic>& conic,
                                       const std::shared_ptr<znLine>& line, const znItemHandle& a,
                                       const znItemHandle& b);
  std::shared_ptr<znItem> AddLineLine(const std::shared_ptr<znLine>& l1,
                                      const std::shared_ptr<znLine>& l2, const znItemHandle& a,
                                      const znItemHandle& b);
  // With one crossing marked, only the position away from it.
  std::shared_ptr<znItem> AddTwo(const s_point& p1, const s_point& p2, const znItemHandle& a,
                                 const znItemHandle& b);
  // Fewer crossings are marked than the two objects can have.
  bool CanAdd(const gobject_ptr& a, const gobject_ptr& b);

 private:
  std::shared_ptr<znItem> PointOnBoth(const s_point& position, const znItemHandle& a,
                                      const znItemHandle& b);

  znEditAddContext& context_;
};
