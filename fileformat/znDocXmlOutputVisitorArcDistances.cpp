// The writer's elements of the arc-distance measure and annotation: the family's attributes and
// children, and the measured arc by its id.
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

// Writes an arc-distance measure or annotation as one element, but only on the calls where
// MarksOrWrites answers true; otherwise the visit ends before the stream is touched. Attributes go
// out before children, because XML keeps them in the start tag, and both forms name their arc by
// its item id.
void znDocXmlOutputVisitor::VisitArcDistanceMeasure(znArcDistanceMeasure& item,
                                                    const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::arc_distance_measure;
  // Taken once, so that the state attributes and the children further down describe the same
  // result.
  const znResult result = item.GetValue();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  stream_.WriteAttribute(e::type, static_cast<int>(item.resultMode));
  WriteMeasureState(result);
  stream_.WriteAttribute(e::arc, GetItemId(item.arc));
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitArcDistanceAnnotation(znArcDistanceAnnotation& item,
                                                       const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::arc_distance_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The attach mode belongs to the start tag, so it has to come before WriteAnnotationChildren
  // opens the element's content.
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::arc, GetItemId(item.arc));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}
