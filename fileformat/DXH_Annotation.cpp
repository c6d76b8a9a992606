// The readers of the annotations and of their formulas.
#include "fileformat/DXH_Annotation.h"

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngle.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znDirection.h"
#include "document/items/znItemCast.h"
#include "document/items/znParallelAnnotation.h"
#include "document/znDoc.h"
#include "engine/parser/ParseMathMLPresentation.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Turns annotation elements into document items and keeps the formulas they show. The formula
// reader parses its text at the element's end and stores the result in the shared Reader under the
// element's name; the labelled annotations fetch the one under kValue through Formula() while they
// build, so it has to be stored by then. The perpendicular, congruence and parallel marks use no
// formula and find their parents by attribute.
void DXH_Annotation::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  using e = znDocXml::annotation;
  key_ = attributes[e::name];
  // Any mode other than 1 is taken as 0, so only these two values reach the Reader.
  angleMode_ = ParseInt(attributes[e::angle_mode]) == 1 ? 1 : 0;
}

void DXH_Annotation::EndElement(const std::wstring&, std::wstring text) {
  if (!Document()) return;
  MUIObjectPtr formula;
  MUIObjectPtr parsed;
  // The parser fills a separate pointer, so a failed parse leaves the formula empty whatever the
  // parser put there.
  if (ParseMathMLPresentation(parsed, text)) formula = parsed;
  // The formula is stored even when empty, and the angle mode goes under the same key.
  Reader().SetAnnotation(key_, formula);
  Reader().SetAnnotationAngleMode(key_, angleMode_);
}

MUIObjectPtr DXH_FormulaAnnotation::Formula() const {
  MUIObjectPtr formula;
  int angleMode = 0;
  // The angle mode is fetched only because the call hands it out. On failure a fresh empty pointer
  // is returned, not whatever the call may have left in the formula.
  if (!Reader().GetAnnotation(kValue, formula, angleMode)) return MUIObjectPtr();
  return formula;
}

std::shared_ptr<znItem> DXH_DistanceAnnotation::Build(znDoc& document) {
  return document.AddDistanceAnnotation(Parent(0), Parent(1), Formula());
}

std::shared_ptr<znItem> DXH_CircleRadiusAnnotation::Build(znDoc& document) {
  return document.AddCircleRadiusAnnotation(Parent(0), Formula());
}

std::shared_ptr<znItem> DXH_CoordinateAnnotation::Build(znDoc& document) {
  return document.AddCoordinateAnnotation(Parent(0), Formula());
}

void DXH_DirectionAnnotation::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::direction_annotation;
  // Only the exact word "slope" selects a slope; a missing or different word gives an angle.
  form_ = attributes[e::direction_type] == L"slope" ? znDirection::slope : znDirection::angle;
  // The slide waits in the member because the item does not exist yet; AfterBuild applies it.
  slide_ = ParseReal(attributes[e::angle_slide]);
}

std::shared_ptr<znItem> DXH_DirectionAnnotation::Build(znDoc& document) {
  return document.AddDirectionAnnotation(Parent(0), form_, Formula());
}

void DXH_DirectionAnnotation::AfterBuild(const std::shared_ptr<znItem>& item) {
  // The shift is set only if what was built really is a znDirection.
  if (auto* direction = AsPtr<znDirection>(item.get())) direction->SetShift(slide_);
}

void DXH_AngleAnnotation::ReadKind(znXMLAttributeMap& attributes) {
  // The arc is read once and used twice: its quadrant goes into the add, its radius onto the
  // finished item.
  arc_.Read(attributes);
}

std::shared_ptr<znItem> DXH_AngleAnnotation::Build(znDoc& document) {
  return document.AddAngleAnnotation(arc_.Quadrant(), Parent(0), Parent(1), Formula());
}

void DXH_AngleAnnotation::AfterBuild(const std::shared_ptr<znItem>& item) {
  arc_.ApplyRadius(item);
}

std::shared_ptr<znItem> DXH_VectorCoefficientAnnotation::Build(znDoc& document) {
  return document.AddCoefficientAnnotation(Parent(0), Formula());
}

std::shared_ptr<znItem> DXH_PerpendicularAnnotation::Build(znDoc& document,
                                                           znXMLAttributeMap& attributes) {
  using e = znDocXml::perpendicular_annotation;
  return document.AddPerpendicularAnnotation(Item(attributes, e::line1),
                                             Item(attributes, e::line2));
}

namespace {

// The add answers the group that holds the segment or line as its equal; the text holds an
// annotation of its own beside that group, and it is made as such.
template <class Annotation>
std::shared_ptr<znItem> OwnAnnotation(znDoc& document, const std::shared_ptr<znItem>& parent,
                                      const std::shared_ptr<znItem>& answered) {
  // A null answer is passed on, and an answer already of the wanted kind is used as it is.
  // Anything else, such as a group, leads to a new annotation on the same parent.
  if (!answered || dynamic_cast<Annotation*>(answered.get())) return answered;
  return document.AddItem(std::make_shared<Annotation>(parent));
}

}  // namespace

std::shared_ptr<znItem> DXH_CongruenceAnnotation::Build(znDoc& document,
                                                        znXMLAttributeMap& attributes) {
  const auto segment = Item(attributes, znDocXml::congruence_annotation::parent);
  // The document's add is an argument here, so it has already run, with its effect on the
  // document, when OwnAnnotation examines the answer.
  return OwnAnnotation<znCongruenceAnnotation>(document, segment,
                                               document.AddCongruenceAnnotation(segment));
}

std::shared_ptr<znItem> DXH_ParallelAnnotation::Build(znDoc& document,
                                                      znXMLAttributeMap& attributes) {
  const auto line = Item(attributes, znDocXml::parallel_annotation::parent);
  // The same order holds as for congruence: first the add, then the check of what it answered.
  return OwnAnnotation<znParallelAnnotation>(document, line, document.AddParallelAnnotation(line));
}
