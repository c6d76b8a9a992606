// The writer's visits of arcs, function graphs, loci and curve approximations: the items whose
// shape is computed again on reading from the references and expressions written here.
#include <utility>

#include "document/items/znArc.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znEnvelope.h"
#include "document/items/znFunction.h"
#include "document/items/znLocus.h"
#include "document/znDoc.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodeKind.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "toolkit/wxXmlOutputStream.h"

// Splits each visit by phase_: a marking call marks the item and returns, a later call writes one
// element if Writes accepts the item's group. The elements name the items they depend on by id and
// carry their variables and formulas as symbolic children. Attributes go first, as XML keeps them
// in the start tag, then the symbolic values and child elements, and the display properties close
// the content.
void znDocXmlOutputVisitor::VisitArc(znArc& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kArcs)) return;
  using e = znDocXml::arc;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The three references are the arc's own and always written: 0 for one that is gone.
  stream_.WriteAttribute(e::curve, GetItemId(item.GetCurve()));
  stream_.WriteAttribute(e::pt1, GetItemId(item.GetStartPoint()));
  stream_.WriteAttribute(e::pt2, GetItemId(item.GetEndPoint()));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitFunction(znFunction& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kFunctions)) return;
  using e = znDocXml::function;
  const int type = item.GetFunctionKind();
  const s_point anchor = item.GetAnchorPoint();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::x_pos, anchor.x.value);
  stream_.WriteAttribute(e::y_pos, anchor.y.value);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::type, type);
  stream_.WriteAttribute(e::transform, item.transformFlag ? 1 : 0);
  // The getters below fill these in place. A component left without a node is passed over twice,
  // by the loop over the parts and by the writes after it.
  SymScalar t, x, y;
  item.GetVariable(t);
  item.GetFirstComponent(x);
  item.GetSecondComponent(y);
  // A polar graph is kept as t, r(t), t: its radius in place of y.
  if (type == znFunction::kPolar) {
    item.GetPolarRadius(y);
    // The parameter itself stands in for x, so a polar graph with r(t) = 2t is written with t as
    // the variable, 2t as y and t as x. This has to happen before the loop, which looks at the
    // final x and y.
    x = t;
  }
  // A component that is itself a user function's application names the function and its
  // argument.
  const std::pair<const SymScalar*, const wchar_t*> parts[] = {{&x, L"EQX"}, {&y, L"EQY"}};
  for (const auto& [component, part] : parts) {
    const RValue* node = component->Node();
    // The type code is tested before the static_cast below, which does no check of its own; only a
    // node of the function application kind may reach it.
    if (!node || node->TypeCode() != CodeOf(NodeKind::FunctionApplication)) continue;
    const auto* application = static_cast<const FunctionApplication*>(node);
    // Without a function there is no name to write, so the extra child is dropped; the component
    // itself is still written after the loop.
    if (application->Function().IsEmpty()) continue;
    using g = znDocXml::function_generic;
    // For y = f(2t) this child holds the name f, the part EQY and the argument 2t. It comes in
    // addition to the full y expression, not in its place.
    stream_.BeginElement(g::tag);
    stream_.WriteAttribute(g::Name, application->Function()->Name().ToString());
    stream_.WriteAttribute(g::part, part);
    WriteSymScalar(g::values::x0, SymExpression(application->Operand1()), false);
    stream_.EndElement();
  }
  if (t.Node()) WriteSymScalar(e::values::t, SymExpression(t), false);
  if (y.Node()) WriteSymScalar(e::values::y, SymExpression(y), false);
  if (x.Node()) WriteSymScalar(e::values::x, SymExpression(x), false);
  // The domain's bounds are wrapped as scalars and written without a test, so a function element
  // has a start and an end even where a component is missing.
  WriteSymScalar(e::values::start, SymExpression(SymScalar(item.domainMinimum)), false);
  WriteSymScalar(e::values::end, SymExpression(SymScalar(item.domainMaximum)), false);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitLocus(znLocus& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLoci)) return;
  using e = znDocXml::locus;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The assignment is also the test: an id of 0 leaves the attribute out, whereas an arc writes
  // its references even when they are 0.
  if (const unsigned traced = GetObjectItemId(item.GetTracedPoint()))
    stream_.WriteAttribute(e::object, traced);
  // Kinds 0 and 1 name a side, positive for 0 and negative for 1; for another value of locusKind
  // the attribute is absent.
  if (item.locusKind == 0 || item.locusKind == 1)
    stream_.WriteAttribute(e::circle_envelope_position,
                           item.locusKind == 0 ? L"positive" : L"negative");
  stream_.WriteAttribute(e::start, item.domainMinimum.value);
  stream_.WriteAttribute(e::end, item.domainMaximum.value);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  SymScalar t;
  // The order of the tests matters: GetVariable is asked only when there is a traced point, and t
  // has a node to look at only after GetVariable has filled it.
  if (item.GetTracedPoint() && item.GetVariable(t) && t.Node())
    WriteSymScalar(e::values::t, SymExpression(t), false);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCurveApproximation(znCurveApproximation& item,
                                                    const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkAttached(item, self);
    return;
  }
  // Marking needs no document, but writing does: without one the element is skipped altogether.
  if (!document_ || !Writes(self, kPolylineCollections)) return;
  using e = znDocXml::curve_approximation;
  // Null when the geometry is of another class. The element is then still written, with the
  // curve's id taken from the item and without the closed flag, the bounds, the count and the
  // points.
  const auto* approximation = dynamic_cast<const SymGCurveApproximation*>(item.GetGeometry().Get());
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::curve, approximation ? GetObjectItemId(approximation->curve.Get())
                                                 : GetItemId(item.curve));
  if (approximation) {
    stream_.WriteAttribute(e::closed, approximation->closed ? 1 : 0);
    // The highest allocated index and the highest index are separate bounds, and the element keeps
    // both.
    stream_.WriteAttribute(e::max_index, static_cast<int>(approximation->HighestAllocatedIndex()));
    stream_.WriteAttribute(e::max_vertex, static_cast<int>(approximation->HighestIndex()));
    stream_.WriteAttribute(e::indeterminate_seg, 0);
  }
  const s_point place = item.GetLabelPosition();
  stream_.WriteAttribute(e::x, place.x.value);
  stream_.WriteAttribute(e::y, place.y.value);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  if (approximation) {
    WriteSymScalar(e::values::n, SymExpression(approximation->CountScalar()), true);
    // Control points 0 to the highest, then the end point of an open chain.
    for (const gobject* point : approximation->CollectPoints()) {
      // The children carry no index, so their order alone gives the chain's sequence. An open
      // chain whose highest control point is 3 writes points 0, 1, 2 and 3 and then the end point,
      // five children in all.
      stream_.BeginElement(znDocXml::curve_approximation_item::tag);
      stream_.WriteAttribute(znDocXml::curve_approximation_item::id, GetObjectItemId(point));
      stream_.WriteAttribute(znDocXml::curve_approximation_item::type, L"point");
      stream_.EndElement();
    }
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitEnvelope(znEnvelope& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kEnvelope)) return;
  using e = znDocXml::envelope;
  SymScalar variable;
  ZQReal start, end, steps;
  // One call fills the variable and the three numbers, so it has to precede the attributes. The
  // numbers are written in any case, the variable only if it came back with a node.
  item.GetParameters(variable, start, end, steps);
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::start_val, RealNumber(start));
  stream_.WriteAttribute(e::end_val, RealNumber(end));
  stream_.WriteAttribute(e::step_count, RealNumber(steps));
  if (variable.Node()) WriteSymScalar(e::values::var, SymExpression(variable), false);
  // One child for each generating item, in the order the envelope returns them; an empty list
  // writes none.
  for (const znItemHandle& traced : item.GetGeneratingItems()) {
    stream_.BeginElement(znDocXml::envelope_item::tag);
    stream_.WriteAttribute(znDocXml::envelope_item::id, GetItemId(traced));
    stream_.EndElement();
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}
