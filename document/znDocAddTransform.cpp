// The transform add of the document: a rotation, dilation, translation or reflection from its
// defining item and value, applied at once to the listed items, whose images become items.
#include "document/items/znTransform.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentTransformVisitor.h"
#include "engine/simplify/SymExpressionObject.h"

std::shared_ptr<znItem> znDoc::AddTransform(const std::vector<znItemHandle>& items,
                                            const znItemHandle& definition, const znValuePtr& value,
                                            int kind) {
  const auto defining = definition.lock();
  const gobject_ptr object = defining ? defining->GetGeometry() : gobject_ptr();
  if (!object || !itemSet || !GetEngine()) return nullptr;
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
      FindEquivalentTransformVisitor search(object, kind);
      Accept(search, false);
      if (const auto found = search.GetFound().lock()) {
        SetItemHidden(found, false);
        ApplyTransformToItems(found, items);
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
  ApplyTransform(made->GetGeometry(), made);
  itemSet->Add(made);
  Modify(true);
  return made;
}
