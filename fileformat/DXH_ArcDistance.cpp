// The readers of the arc-distance measure and annotation.
#include "fileformat/DXH_ArcDistance.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Builds the arc-distance measure and annotation; each keeps the arc's id from its attributes and
// looks the arc up only in Build.
void DXH_ArcDistanceMeasure::ReadMeasureKind(znXMLAttributeMap& attributes) {
  arc_ = attributes[znDocXml::arc_distance_measure::arc];
}

std::shared_ptr<znItem> DXH_ArcDistanceMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  // The saved value is passed by address, with null when there is none, so the arguments must
  // outlive the call.
  return document.AddArcDistanceMeasure(Reader().FindItemById(arc_), a.mode,
                                        a.saved ? &a.value : nullptr, a.settings, a.stale);
}

void DXH_ArcDistanceAnnotation::ReadKind(znXMLAttributeMap& attributes) {
  arc_ = attributes[znDocXml::arc_distance_annotation::arc];
}

std::shared_ptr<znItem> DXH_ArcDistanceAnnotation::Build(znDoc& document) {
  return document.AddArcDistanceAnnotation(Reader().FindItemById(arc_), Formula());
}
