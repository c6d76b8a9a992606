// Items for the objects the engine creates by itself: its points and segments.
#include "document/edit/znCreatedItemCollector.h"
#include "document/znDoc.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znDocObjectCreationFile {

// The engine tells of its objects from inside a solve: the adds' update locks must not start
// another one when they close, so the level is raised for the call and dropped without one.
class InsideSolve {
 public:
  explicit InsideSolve(znDoc& document) : document_(document) { ++document_.resolveLevel; }
  ~InsideSolve() { --document_.resolveLevel; }
  InsideSolve(const InsideSolve&) = delete;
  InsideSolve& operator=(const InsideSolve&) = delete;

 private:
  znDoc& document_;
};

}  // namespace znDocObjectCreationFile

void znDoc::OnObjectCreated(const gobject_ptr& created) {
  if (!created || !itemSet) return;
  const znDocObjectCreationFile::InsideSolve inside(*this);
  std::shared_ptr<znItem> item;
  if (Is<gpoint>(created))
    item = AddPointForObject(created, true);
  else if (Is<gsegment>(created))
    item = AddLineSegmentForObject(created, {});
  znCreatedItemCollector::Note(item);
}
