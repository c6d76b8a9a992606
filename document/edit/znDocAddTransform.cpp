// The transform add of the document: a rotation, dilation, translation or reflection from its
// defining item and value, applied at once to the listed items, whose images become items.
#include "document/edit/znDocAddTransform.h"

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znTransform.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

std::shared_ptr<znItem> znDocAddTransform::Add(const std::vector<znItemHandle>& items,
                                               const znItemHandle& definition,
                                               const znValuePtr& value, int kind) {
  const auto defining = definition.lock();
  const gobject_ptr object = defining ? defining->GetGeometry() : gobject_ptr();
  SymFigureEngine* engine = object && context_.HasItemSet() ? context_.FigureEngine() : nullptr;
  if (!engine) return nullptr;
  const SymExpression expression = GetValueExpression(value, 0);
  std::shared_ptr<znTransform> made;
  switch (kind) {
    case 0:
    case 1: {
      // A rotation or dilation needs its angle or factor as a scalar.
      if (!expression.HoldsScalar()) return nullptr;
      const SymScalar parameter = expression.Object()->AsScalar();
      if (kind == 0) {
        if (const gobject_ptr t = engine->add_rotation(object.Get(), parameter))
          made = std::make_shared<znRotation>(t, definition, value);
      } else if (const gobject_ptr t = engine->add_dilatation(object.Get(), parameter)) {
        made = std::make_shared<znDilation>(t, definition, value);
      }
      break;
    }
    case 2:
    case 3: {
      // One translation per vector and one reflection per line: a second request reuses it.
      if (const auto found =
              znDocAddParts::ShowFound(context_, context_.FindEquivalentTransform(object, kind))) {
        context_.ApplyTransformToItems(found, items);
        return nullptr;
      }
      if (kind == 2) {
        if (const gobject_ptr t = engine->add_translation(object.Get()))
          made = std::make_shared<znTranslation>(t, definition);
      } else if (const gobject_ptr t = engine->add_reflection(object.Get())) {
        made = std::make_shared<znReflection>(t, definition);
      }
      break;
    }
    default: break;
  }
  if (!made) return nullptr;
  znTransform::SelectObjects(items, true);
  context_.ApplyTransform(made->GetGeometry(), made);
  context_.AddItem(made);
  context_.MarkModified();
  return made;
}
