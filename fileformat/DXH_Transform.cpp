// The readers of the transformations and of their transformed_child elements.
#include "fileformat/DXH_Transform.h"

#include <algorithm>

#include "document/items/znItemCast.h"
#include "document/items/znTransform.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGLocus.h"

namespace {
namespace DXH_TransformParts {

// The name of the list the children of the type collect their attribute under.
std::wstring ListName(const std::wstring& type, const wchar_t* attribute) {
  return std::wstring(znDocXml::transformed_child::tag) + type + attribute;
}

gobject_ptr ObjectOf(const znCreationRecord& record) {
  const std::shared_ptr<znItem> item = record.item.lock();
  return item ? item->GetGeometry() : gobject_ptr();
}

// Some relation joins the point to the object: a segment's ends, a circle's centre and point.
bool Joins(const gobject& point, const gobject& object) {
  const sorted_by_ce_type_gob_list* edges = point.incident_edges();
  if (!edges) return false;
  for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (o->is_edge() && static_cast<edge*>(o)->other_end(&point) == &object) return true;
  return false;
}

// An image locus is placed by the image of its traced object, which the add made from its
// source's: a traced point's image is tied to the point, a traced line's or circle's stands on the
// images of its points, tied to them. The file lists those pairs without the explicit flag, which
// the document does not tell the engine. They are told here, once, for each explicit pair of loci
// whose traced objects the lists pair too (the traced points themselves, or the points joined to
// the traced objects); true when some image locus now follows its source (told here or already).
bool TieTracedPoints(SymFigureEngine& engine, gobject& transform, const znCreationRecords& sources,
                     const znCreationRecords& images) {
  const std::size_t count = std::min(sources.size(), images.size());
  bool tied = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!sources[i].explicitFlag || !images[i].explicitFlag) continue;
    const gobject_ptr from = ObjectOf(sources[i]), to = ObjectOf(images[i]);
    const auto* source = dynamic_cast<const SymGAbstractLocus*>(from.Get());
    const auto* image = dynamic_cast<const SymGAbstractLocus*>(to.Get());
    gobject* a = source ? source->Traced() : nullptr;
    gobject* b = image ? image->Traced() : nullptr;
    if (!a || !b || a == b || Is<gpoint>(*a) != Is<gpoint>(*b)) continue;
    if (const gobject* known = engine.find_object_for_symbolic(transform, *a)) {
      tied = tied || known == b;
      continue;
    }
    const bool points = Is<gpoint>(*a);
    for (std::size_t j = 0; j < count; ++j) {
      gobject* p = ObjectOf(sources[j]).Get();
      gobject* q = ObjectOf(images[j]).Get();
      if (!p || !q || p == q || !Is<gpoint>(*p) || !Is<gpoint>(*q)) continue;
      if (points ? p != a || q != b : !Joins(*p, *a) || !Joins(*q, *b)) continue;
      if (!engine.find_object_for_symbolic(transform, *p)) engine.add_image(&transform, p, q);
      tied = true;
      if (points) break;
    }
  }
  return tied;
}

}  // namespace DXH_TransformParts
}  // namespace

using namespace DXH_TransformParts;

void DXH_Transform::ReadKind(znXMLAttributeMap& attributes) {
  defining_ = attributes[DefiningName()];
}

bool DXH_Transform::ReadList(const std::wstring& type, znCreationRecords& records) const {
  using e = znDocXml::transformed_child;
  const std::wstring ids = ListName(type, e::id), flags = ListName(type, e::explicit_transform);
  const int count = Reader().CountReferences(ids);
  for (int i = 0; i < count; ++i)
    records.push_back({Reader().FindItemById(Reader().GetReference(ids, i)),
                       Reader().GetReference(flags, i) == L"1"});
  return count > 0;
}

std::shared_ptr<znItem> DXH_Transform::Build(znDoc& document) {
  znCreationRecords sources, images;
  if (!ReadList(L"source", sources) || !ReadList(L"transformed", images)) return nullptr;
  if (!document.GetEngine()) return nullptr;
  const std::shared_ptr<znItem> defining = Reader().FindItemById(defining_);
  const gobject_ptr given = defining ? defining->GetGeometry() : gobject_ptr();
  if (!given || !Takes(*given)) return nullptr;
  const gobject_ptr object = MakeObject(*document.engine, given.Get());
  if (!object) return nullptr;
  const std::shared_ptr<znTransform> item = MakeItem(object, defining);
  item->sources = sources;
  item->images = images;
  document.ClearSelection();
  if (!document.AddTransformItem(item, object, sources, images)) {
    // Without a pair the transformation ties nothing: it leaves the engine again.
    document.engine->remove_object(object.Get(), nullptr, false);
    return nullptr;
  }
  // The image loci were derived while their points were free: they are derived again.
  if (TieTracedPoints(*document.engine, *object, sources, images)) document.Resolve();
  document.ClearSelection();
  return item;
}

void DXH_Transform::EndElement(const std::wstring& name, std::wstring) {
  znDoc* document = Document();
  if (!document) return;
  const std::shared_ptr<znItem> item = Build(*document);
  if (item) {
    ApplyDisplayProperties(item, Reader().CurrentProperties());
    ApplyAttachMode(item);
    if (Placed()) PlaceAttachedItem(item, place_);
  } else {
    Reader().CountDropped(name);
  }
  Reader().RegisterItem(id_, item, index_);
  Reader().SetDrawIndex(drawIndex_, item);
  Reader().ClearReferences();
  Reader().ClearExpressions();
  Reader().ClearAnnotations();
}

void DXH_CentralTransform::ReadKind(znXMLAttributeMap& attributes) {
  DXH_Transform::ReadKind(attributes);
  const int mode = ParseInt(attributes[znDocXml::rotation::type]);
  mode_ = mode == 0 || mode == 1 ? mode : -1;
  value_ = nullptr;
}

bool DXH_CentralTransform::Takes(const gobject& object) const {
  return Is<gpoint>(object);
}

gobject_ptr DXH_CentralTransform::MakeObject(SymFigureEngine& engine, gobject* defining) {
  value_ = CollectedValue(kValue, IsAngle());
  const SymExpression value = GetValueExpression(value_, 0);
  if (!value.HoldsScalar()) return gobject_ptr();
  return MakeCentral(engine, defining, value.Object()->AsScalar());
}

std::shared_ptr<znTransform> DXH_CentralTransform::MakeItem(
    const gobject_ptr& object, const std::shared_ptr<znItem>& defining) {
  auto item = MakeCentralItem(object, defining, value_);
  if (auto* central = AsPtr<znCentralTransform>(item.get()); central && mode_ >= 0)
    central->SetValueMode(mode_);
  return item;
}

gobject_ptr DXH_Dilation::MakeCentral(SymFigureEngine& engine, gobject* centre,
                                      const SymScalar& value) {
  return engine.add_dilatation(centre, value);
}

std::shared_ptr<znTransform> DXH_Dilation::MakeCentralItem(const gobject_ptr& object,
                                                           const std::shared_ptr<znItem>& centre,
                                                           const znValuePtr& value) {
  return std::make_shared<znDilation>(object, centre, value);
}

gobject_ptr DXH_Rotation::MakeCentral(SymFigureEngine& engine, gobject* centre,
                                      const SymScalar& value) {
  return engine.add_rotation(centre, value);
}

std::shared_ptr<znTransform> DXH_Rotation::MakeCentralItem(const gobject_ptr& object,
                                                           const std::shared_ptr<znItem>& centre,
                                                           const znValuePtr& value) {
  return std::make_shared<znRotation>(object, centre, value);
}

bool DXH_Reflection::Takes(const gobject& object) const {
  return InFamily(object, graph_family::straight);
}

gobject_ptr DXH_Reflection::MakeObject(SymFigureEngine& engine, gobject* defining) {
  return engine.add_reflection(defining);
}

std::shared_ptr<znTransform> DXH_Reflection::MakeItem(const gobject_ptr& object,
                                                      const std::shared_ptr<znItem>& defining) {
  return std::make_shared<znReflection>(object, defining);
}

bool DXH_Translation::Takes(const gobject& object) const {
  return Is<gvector>(object);
}

gobject_ptr DXH_Translation::MakeObject(SymFigureEngine& engine, gobject* defining) {
  return engine.add_translation(defining);
}

std::shared_ptr<znTransform> DXH_Translation::MakeItem(const gobject_ptr& object,
                                                       const std::shared_ptr<znItem>& defining) {
  return std::make_shared<znTranslation>(object, defining);
}

void DXH_TransformChild::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  using e = znDocXml::transformed_child;
  const std::wstring& type = attributes[e::type];
  Reader().AddReference(ListName(type, e::id), attributes[e::id]);
  Reader().AddReference(ListName(type, e::explicit_transform), attributes[e::explicit_transform]);
}
