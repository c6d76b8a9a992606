// The regular polygon's generator.
#include "view/generators/znNgonGenerator.h"

#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/figure_engine.h"
#include "view/generators/znGeneratorRow.h"

namespace znNgonGeneratorFile {

// Not a selection command: the n-gon tool arms it.
const znGeneratorRow kNgonRow{
    .command = "DRAW_NGON_MODE", .name = "Add N-gon", .valueEdit = true, .graphExcluded = true};

}  // namespace znNgonGeneratorFile

znDrawView::NgonGenerator::NgonGenerator(const znItemHandle& c, const znItemHandle& v)
    : ItemGenerator(znNgonGeneratorFile::kNgonRow), centre(c), vertex(v) {}

znItemHandle znDrawView::NgonGenerator::Generate(znDoc& document) {
  figure_engine* engine = document.GetEngine();
  if (!engine) return znItemHandle();
  const std::size_t before = document.itemSet ? document.itemSet->Size() : 0;
  // The count is a variable of its own, so that editing it is editing the polygon.
  SymScalar count(engine->next_name(11, false), ZQReal(kStartSides), true);
  engine->variables().variables().Add(count);
  const std::shared_ptr<znItem> made = document.AddNGon(centre, vertex, count);
  if (made && document.itemSet && document.itemSet->Size() > before) created = 1;
  polygon = made;
  return made;
}
