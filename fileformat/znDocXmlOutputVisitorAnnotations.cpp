// The writer's elements of the annotations with a formula label: distances, radii, coordinates,
// directions and angles, each with its formula as presentation MathML.
#include <wx/string.h>

#include "document/znAngleAnnotation.h"
#include "document/znAngleMode.h"
#include "document/znCircleRadiusAnnotation.h"
#include "document/znCoordinateAnnotation.h"
#include "document/znDirectionAnnotation.h"
#include "document/znDistanceAnnotation.h"
#include "engine/layout/MUIObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

void znDocXmlOutputVisitor::WriteFormula(const wxString& name, const MUIObjectPtr& formula) {
  if (!formula) return;
  using e = znDocXml::annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::name, name);
  stream_.WriteAttribute(e::angle_mode, GetAngleMode());
  stream_.CloseStartTag();
  stream_.WriteCData(wxString(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><math>") +
                     wxString(formula->PresentationMathML()) + wxString(L"</math>"));
  stream_.EndElement();
}

void znDocXmlOutputVisitor::WriteAnnotationChildren(znAttachedItem& item,
                                                    const MUIObjectPtr& formula) {
  WriteParents(item);
  WriteFormula(znDocXml::distance_annotation::values::value, formula);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
}

void znDocXmlOutputVisitor::VisitDistanceAnnotation(znDistanceAnnotation& item,
                                                    const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::distance_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                                        const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::radius_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCoordinateAnnotation(znCoordinateAnnotation& item,
                                                      const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::coordinate_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitDirectionAnnotation(znDirectionAnnotation& item,
                                                     const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::direction_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::angle_slide, RealNumber(item.GetShift()));
  if (item.mode == znDirection::slope || item.mode == znDirection::angle)
    stream_.WriteAttribute(e::direction_type,
                           item.mode == znDirection::slope ? L"slope" : L"angle");
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAngleAnnotation(znAngleAnnotation& item,
                                                 const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kAnnotation)) return;
  using e = znDocXml::angle_annotation;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  if (item.arcRadiusSet) stream_.WriteAttribute(e::radius, RealNumber(item.arcRadius));
  const tqAngleQuadrant quadrant = item.GetQuadrant();
  stream_.WriteAttribute(e::quadrant, (quadrant.secondSide ? 2 : 0) + (quadrant.firstSide ? 1 : 0));
  stream_.WriteAttribute(e::reflex, quadrant.swap ? 1 : 0);
  WriteAnnotationChildren(item, item.GetExpression());
  stream_.EndElement();
}
