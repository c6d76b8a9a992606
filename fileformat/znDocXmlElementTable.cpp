// The reader's element table: every element name it has a handler for, and how to make it.
#include "fileformat/znDocXmlElementTable.h"

#include "fileformat/DXH_Annotation.h"
#include "fileformat/DXH_Arc.h"
#include "fileformat/DXH_ArcDistance.h"
#include "fileformat/DXH_Circle.h"
#include "fileformat/DXH_Conic.h"
#include "fileformat/DXH_Curve.h"
#include "fileformat/DXH_Document.h"
#include "fileformat/DXH_Envelope.h"
#include "fileformat/DXH_ExportSettings.h"
#include "fileformat/DXH_Expression.h"
#include "fileformat/DXH_FunctionEquation.h"
#include "fileformat/DXH_Label.h"
#include "fileformat/DXH_LineAxis.h"
#include "fileformat/DXH_LineInfinite.h"
#include "fileformat/DXH_LineSegment.h"
#include "fileformat/DXH_Math2D.h"
#include "fileformat/DXH_Measure.h"
#include "fileformat/DXH_MechanicsInput.h"
#include "fileformat/DXH_MechanicsOutput.h"
#include "fileformat/DXH_Parent.h"
#include "fileformat/DXH_Picture.h"
#include "fileformat/DXH_Plot.h"
#include "fileformat/DXH_Point.h"
#include "fileformat/DXH_Properties.h"
#include "fileformat/DXH_Relation.h"
#include "fileformat/DXH_ResultSettings.h"
#include "fileformat/DXH_Settings.h"
#include "fileformat/DXH_Shape.h"
#include "fileformat/DXH_SymExpression.h"
#include "fileformat/DXH_Table.h"
#include "fileformat/DXH_Text.h"
#include "fileformat/DXH_Transform.h"
#include "fileformat/DXH_ValuedConstraint.h"
#include "fileformat/DXH_Variables.h"
#include "fileformat/DXH_Vector.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace {
namespace znDocXmlElementTableMakers {

// Pairs XML element names with functions that make their handlers. The maker template is
// instantiated for each handler class named in the table, and its one signature lets classes with
// nothing but a base in common sit in the same constant array. Defining the table builds no
// handler: one comes into being when a maker is called with the reader it is to serve. Other code
// reaches the rows through Entries, which gives out a view of them. The variable,
// function_variable, function_variable_component and symscalar elements are also read by the
// collectors of the variable prescan, so a change to how they are written concerns both places.
template <class Handler>
std::shared_ptr<znXMLHandler> Make(znDocXmlReader& reader) {
  // The pointer converts to the base type on return, so a class named in the table must derive
  // publicly from znXMLHandler and be constructible from a znDocXmlReader reference; a row that
  // breaks this does not compile. Each call allocates a new object: calling the maker of the point
  // row twice gives two DXH_Point handlers with separate members. The shared ownership covers the
  // handler alone, not the reader, so a handler that keeps the reference must not be used after
  // the reader is gone. A failed allocation throws std::bad_alloc, so a maker that returns never
  // gives null.
  return std::make_shared<Handler>(reader);
}

// clang-format off
const znDocXmlElementTable::Entry kEntries[] = {
    {znDocXml::angle_annotation::tag, Make<DXH_AngleAnnotation>},
    {znDocXml::angle_bisector_constraint::tag, Make<DXH_AngleBisectorConstraint>},
    {znDocXml::angle_constraint::tag, Make<DXH_AngleConstraint>},
    {znDocXml::angle_measure::tag, Make<DXH_AngleMeasure>},
    {znDocXml::annotation::tag, Make<DXH_Annotation>},
    {znDocXml::applet_input::tag, Make<DXH_AppletInputs>},
    {znDocXml::applet_output::tag, Make<DXH_AppletOutputs>},
    {znDocXml::applet_settings::tag, Make<DXH_AppletSettings>},
    {znDocXml::applied_force::tag, Make<DXH_AppliedForce>},
    {znDocXml::applied_torque::tag, Make<DXH_AppliedTorque>},
    {znDocXml::arc::tag, Make<DXH_Arc>},
    {znDocXml::arc_distance_annotation::tag, Make<DXH_ArcDistanceAnnotation>},
    {znDocXml::arc_distance_measure::tag, Make<DXH_ArcDistanceMeasure>},
    {znDocXml::area_measure::tag, Make<DXH_AreaMeasure>},
    {znDocXml::arrow_properties::tag, Make<DXH_ArrowProperties>},
    {znDocXml::axis_properties::tag, Make<DXH_AxisProperties>},
    {znDocXml::child::tag, Make<DXH_Child>},
    {znDocXml::circle::tag, Make<DXH_Circle>},
    {znDocXml::congruence_annotation::tag, Make<DXH_CongruenceAnnotation>},
    {znDocXml::congruence_constraint::tag, Make<DXH_CongruenceConstraint>},
    {znDocXml::conic::tag, Make<DXH_Conic>},
    {znDocXml::coordinate_annotation::tag, Make<DXH_CoordinateAnnotation>},
    {znDocXml::coordinate_constraint::tag, Make<DXH_CoordinateConstraint>},
    {znDocXml::coordinate_measure::tag, Make<DXH_CoordinateMeasure>},
    {znDocXml::curve_approximation::tag, Make<DXH_CurveApproximation>},
    {znDocXml::curve_approximation_item::tag, Make<DXH_CurveApproximationItem>},
    {znDocXml::differential_equation::tag, Make<DXH_DifferentialEquation>},
    {znDocXml::dilation::tag, Make<DXH_Dilation>},
    {znDocXml::direction_annotation::tag, Make<DXH_DirectionAnnotation>},
    {znDocXml::direction_constraint::tag, Make<DXH_DirectionConstraint>},
    {znDocXml::direction_measure::tag, Make<DXH_DirectionMeasure>},
    {znDocXml::distance_annotation::tag, Make<DXH_DistanceAnnotation>},
    {znDocXml::distance_constraint::tag, Make<DXH_DistanceConstraint>},
    {znDocXml::distance_measure::tag, Make<DXH_DistanceMeasure>},
    {znDocXml::document::tag, Make<DXH_Document>},
    {znDocXml::document_footer::tag, Make<DXH_DocumentFooter>},
    {znDocXml::document_header::tag, Make<DXH_DocumentHeader>},
    {znDocXml::envelope::tag, Make<DXH_Envelope>},
    {znDocXml::envelope_item::tag, Make<DXH_EnvelopeItem>},
    {znDocXml::envelope_properties::tag, Make<DXH_EnvelopeProperties>},
    {znDocXml::equation_constraint::tag, Make<DXH_EquationConstraint>},
    {znDocXml::equation_measure::tag, Make<DXH_EquationMeasure>},
    {znDocXml::expression::tag, Make<DXH_Expression>},
    {znDocXml::expression_annotation::tag, Make<DXH_ExpressionAnnotation>},
    {znDocXml::fill_properties::tag, Make<DXH_FillProperties>},
    {znDocXml::function::tag, Make<DXH_Function>},
    {znDocXml::function_equation_constraint::tag, Make<DXH_FunctionEquationConstraint>},
    {znDocXml::function_generic::tag, Make<DXH_FunctionGeneric>},
    {znDocXml::function_variable::tag, Make<DXH_FunctionVariable>},
    {znDocXml::function_variable_component::tag, Make<DXH_FunctionVariableComponent>},
    {znDocXml::html_outputs::tag, Make<DXH_HtmlOutputs>},
    {znDocXml::html_settings::tag, Make<DXH_HtmlSettings>},
    {znDocXml::incidence::tag, Make<DXH_Incidence>},
    {znDocXml::label::tag, Make<DXH_Label>},
    {znDocXml::line_axis::tag, Make<DXH_LineAxis>},
    {znDocXml::line_infinite::tag, Make<DXH_LineInfinite>},
    {znDocXml::line_properties::tag, Make<DXH_LineProperties>},
    {znDocXml::line_segment::tag, Make<DXH_LineSegment>},
    {znDocXml::locus::tag, Make<DXH_Locus>},
    {znDocXml::mass::tag, Make<DXH_Mass>},
    {znDocXml::math2d::tag, Make<DXH_Math2D>},
    {znDocXml::math_properties::tag, Make<DXH_MathProperties>},
    {znDocXml::midpoint_constraint::tag, Make<DXH_MidpointConstraint>},
    {znDocXml::misc_properties::tag, Make<DXH_MiscProperties>},
    {znDocXml::moment::tag, Make<DXH_Moment>},
    {znDocXml::ngon::tag, Make<DXH_Ngon>},
    {znDocXml::ngon_item::tag, Make<DXH_NgonItem>},
    {znDocXml::page_settings::tag, Make<DXH_PageSettings>},
    {znDocXml::parallel_annotation::tag, Make<DXH_ParallelAnnotation>},
    {znDocXml::parallel_constraint::tag, Make<DXH_ParallelConstraint>},
    {znDocXml::parent::tag, Make<DXH_Parent>},
    {znDocXml::perimeter_measure::tag, Make<DXH_PerimeterMeasure>},
    {znDocXml::perpendicular::tag, Make<DXH_Perpendicular>},
    {znDocXml::perpendicular_annotation::tag, Make<DXH_PerpendicularAnnotation>},
    {znDocXml::perpendicular_bisector_constraint::tag, Make<DXH_PerpendicularBisectorConstraint>},
    {znDocXml::picture::tag, Make<DXH_Picture>},
    {znDocXml::pin_reaction_measure::tag, Make<DXH_PinReactionMeasure>},
    {znDocXml::plot::tag, Make<DXH_Plot>},
    {znDocXml::plot_layer::tag, Make<DXH_PlotLayer>},
    {znDocXml::plot_layer_properties::tag, Make<DXH_PlotLayerProperties>},
    {znDocXml::plot_properties::tag, Make<DXH_PlotProperties>},
    {znDocXml::point::tag, Make<DXH_Point>},
    {znDocXml::point_properties::tag, Make<DXH_PointProperties>},
    {znDocXml::point_proportional_constraint::tag, Make<DXH_PointProportionalConstraint>},
    {znDocXml::point_trace::tag, Make<DXH_PointTrace>},
    {znDocXml::polygon::tag, Make<DXH_Polygon>},
    {znDocXml::polygon_segment::tag, Make<DXH_PolygonSegment>},
    {znDocXml::radius_annotation::tag, Make<DXH_CircleRadiusAnnotation>},
    {znDocXml::radius_constraint::tag, Make<DXH_CircleRadiusConstraint>},
    {znDocXml::radius_measure::tag, Make<DXH_CircleRadiusMeasure>},
    {znDocXml::reaction_force_measure::tag, Make<DXH_ReactionForceMeasure>},
    {znDocXml::reflection::tag, Make<DXH_Reflection>},
    {znDocXml::result_settings::tag, Make<DXH_ResultSettings>},
    {znDocXml::resultant_acceleration::tag, Make<DXH_ResultantAcceleration>},
    {znDocXml::rotation::tag, Make<DXH_Rotation>},
    {znDocXml::settings::tag, Make<DXH_Settings>},
    {znDocXml::spring_damper_actuator::tag, Make<DXH_SpringDamperActuator>},
    {znDocXml::symscalar::tag, Make<DXH_SymExpression>},
    {znDocXml::table::tag, Make<DXH_Table>},
    {znDocXml::table_column::tag, Make<DXH_TableColumn>},
    {znDocXml::table_properties::tag, Make<DXH_TableProperties>},
    {znDocXml::table_row::tag, Make<DXH_TableRow>},
    {znDocXml::tangency::tag, Make<DXH_Tangency>},
    {znDocXml::text::tag, Make<DXH_Text>},
    {znDocXml::text_properties::tag, Make<DXH_TextProperties>},
    {znDocXml::transformed_child::tag, Make<DXH_TransformChild>},
    {znDocXml::translation::tag, Make<DXH_Translation>},
    {znDocXml::variable::tag, Make<DXH_Variable>},
    {znDocXml::variables::tag, Make<DXH_Variables>},
    {znDocXml::vector::tag, Make<DXH_Vector>},
    {znDocXml::vector_annotation::tag, Make<DXH_VectorCoefficientAnnotation>},
    {znDocXml::vector_constraint::tag, Make<DXH_VectorCoefficientConstraint>},
    {znDocXml::vector_measure::tag, Make<DXH_VectorCoefficientMeasure>},
    {znDocXml::velocity_acceleration::tag, Make<DXH_VelocityAcceleration>},
    {znDocXml::velocity_acceleration_measure::tag, Make<DXH_VelocityAccelerationMeasure>},
    {znDocXml::visible_properties::tag, Make<DXH_VisibleProperties>},
};
// clang-format on

}  // namespace znDocXmlElementTableMakers
}  // namespace

// The rows stand in alphabetical order of their vocabulary identifiers, which makes a missing or
// repeated one easy to see. Nothing here checks for repeats: two rows with the same tag would both
// be given out, and which one counts would be up to the caller. The class name does not always
// follow the identifier, so trace an element to its handler by the row and not by the name:
// radius_constraint makes DXH_CircleRadiusConstraint, vector_measure makes
// DXH_VectorCoefficientMeasure, and symscalar makes DXH_SymExpression.
std::span<const znDocXmlElementTable::Entry> znDocXmlElementTable::Entries() {
  // The array converts to a span that takes its length from the array's type, so a row added to or
  // removed from kEntries needs no count changed here. No row is copied: the span points into the
  // array, which has static storage duration, so it stays usable after the return and every call
  // views the same rows. They are const, so a caller can read a tag and call its maker but cannot
  // replace either. The array's own name is local to this source file, which leaves this method as
  // the way in from elsewhere.
  return znDocXmlElementTableMakers::kEntries;
}
