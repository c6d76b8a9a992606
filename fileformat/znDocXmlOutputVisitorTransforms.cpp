// The writer's elements of the transformations: dilations and rotations about a centre point,
// reflections in a line and translations by a vector, each with its source and image lists.
#include "document/items/znTransform.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

// Writes the four transformations through two shared methods, one for those with a centre and a
// value, one for those defined by a single parent. Each Visit method first asks MarksOrWrites and
// writes only when it answers true, passing the tag that tells its kind apart. Both shared methods
// write the attributes before any child element, then the child lists from here, the parents and
// the display properties. In those lists the sources come before the images, each in its stored
// order.
void znDocXmlOutputVisitor::WriteTransformedChildren(const znTransform& item) {
  using e = znDocXml::transformed_child;
  const auto write = [this](const znCreationRecords& records, const wchar_t* type) {
    for (const znCreationRecord& record : records) {
      stream_.BeginElement(e::tag);
      stream_.WriteAttribute(e::id, GetItemId(record.item));
      stream_.WriteAttribute(e::type, type);
      stream_.WriteAttribute(e::explicit_transform, record.explicitFlag ? 1 : 0);
      stream_.EndElement();
    }
  };
  write(item.sources, L"source");
  write(item.images, L"transformed");
}

// Serves dilations and rotations alike: only the tag differs, so a change to an attribute here
// changes both elements. Parent 0 is the centre point.
void znDocXmlOutputVisitor::WriteCentralTransform(znCentralTransform& item,
                                                  const znItemHandle& self, const wchar_t* tag) {
  // A dilation's names are a rotation's.
  using e = znDocXml::rotation;
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::point, GetItemId(item.GetParent(0)));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::type, item.GetValueMode());
  // The exact parameter goes with every mode: the reader builds the transformation from it.
  const bool complete = HasValue(item.value);
  // Only mode 0 carries the validity pair. With a value present it writes 1 and the id -1; without
  // one it writes 0 and the value's serial, which then stands for the value that cannot be written
  // below.
  if (item.GetValueMode() == 0) {
    stream_.WriteAttribute(e::value_is_valid, complete ? 1 : 0);
    stream_.WriteAttribute(e::value_id, complete ? -1 : GetValueSerial(item.value));
  }
  WriteTransformedChildren(item);
  WriteParents(item);
  // Written in every mode, but only when a value is held, since the pointer is dereferenced here.
  if (complete) WriteValue(e::values::value, *item.value, true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

// Serves reflections and translations with the attribute names of a reflection. The name for
// parent 0 is the exception and comes from the caller: the line of a reflection, the vector of a
// translation.
void znDocXmlOutputVisitor::WriteParentTransform(znTransform& item, const znItemHandle& self,
                                                 const wchar_t* tag, const wchar_t* parent) {
  using e = znDocXml::reflection;
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(parent, GetItemId(item.GetParent(0)));
  // Two words cover all modes: whatever is not constant_distance is written as constant_clearance.
  const znAttachMode mode = item.GetAttachMode();
  stream_.WriteAttribute(e::attach_mode, mode == znAttachMode::constant_distance
                                             ? L"constant_distance"
                                             : L"constant_clearance");
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteTransformedChildren(item);
  WriteParents(item);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitDilation(znDilation& item, const znItemHandle& self) {
  if (MarksOrWrites(item, self, kTransformations))
    WriteCentralTransform(item, self, znDocXml::dilation::tag);
}

void znDocXmlOutputVisitor::VisitRotation(znRotation& item, const znItemHandle& self) {
  if (MarksOrWrites(item, self, kTransformations))
    WriteCentralTransform(item, self, znDocXml::rotation::tag);
}

void znDocXmlOutputVisitor::VisitReflection(znReflection& item, const znItemHandle& self) {
  if (MarksOrWrites(item, self, kTransformations))
    WriteParentTransform(item, self, znDocXml::reflection::tag, znDocXml::reflection::line);
}

void znDocXmlOutputVisitor::VisitTranslation(znTranslation& item, const znItemHandle& self) {
  if (MarksOrWrites(item, self, kTransformations))
    WriteParentTransform(item, self, znDocXml::translation::tag, znDocXml::translation::vector);
}
