// The walk that turns a figure into an exported app: it fills an app model from the document's
// items and hands it to the engine's program writer of the target.
#pragma once

#include <cstdint>
#include <memory>

#include "document/items/znItemVisitor.h"
#include "document/znAppletSettings.h"
#include "engine/core/CEString.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/MathCanvasFont.h"

class AppletGeometryObject;
class gobject;
class wxFont;
class znDisplayProperties;
class znDoc;

// The Java applet (target 0) and Mathematica (target 1) generator, and the base of the
// JavaScript and Lua ones (target 2). Used once: construct, run, read the texts, destroy.
class znAppletGeneratorVisitor : public znItemVisitor {
 public:
  static constexpr std::int32_t kJava = 0;
  static constexpr std::int32_t kMathematica = 1;
  static constexpr std::int32_t kPage = 2;

  znAppletGeneratorVisitor(znDoc* doc, const znAppletSettings& documentSettings,
                           std::int32_t targetKind);
  virtual ~znAppletGeneratorVisitor();

  void RunJavaOrMathematica();

  // Page texts are typed with a backslash-n where a line should break: removed from a text that
  // holds markup ("</"), else made a "<br/>".
  static CEString FormatPageText(const CEString& text);
  // Whether the figure has a mechanism that moves (a free coordinate or a prescribed velocity):
  // the apps simulate only such a figure.
  static bool HasMechanism(const znDoc& document);
  // Whether the value of the quantity relation (distance, angle, direction, radius, animation
  // or proportional point) is a single variable. An angle or a direction in the program's
  // degree mode is judged in degrees and sets inDegrees. False for any other object.
  static bool IsVariableQuantity(gobject* edge, bool& inDegrees);
  // The range a slider, advance button or timer shows: widened until it holds the value, one
  // wide when it has no width (znAppletControlBuilders.cpp).
  static void WidenRange(ZQReal& minimum, ZQReal& maximum, const ZQReal& value);
  // The document variable's animation mode as the controls number it.
  static std::int32_t ControlAnimationMode(std::int32_t documentMode);

  // The item visits (znAppletGeneratorVisits.cpp): each visible drawable item adds its object
  // to the model and, when the app draws it, to the draw list; a hidden item, or one whose
  // engine object is gone or of another kind, adds nothing of its own.
  void VisitArc(znArc& item, const znItemHandle& self) override;
  void VisitCartesianFunction(znCartesianFunction& item, const znItemHandle& self) override;
  void VisitConic(znConic& item, const znItemHandle& self) override;
  void VisitCircle(znCircle& item, const znItemHandle& self) override;
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;
  void VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) override;
  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override;
  void VisitLocus(znLocus& item, const znItemHandle& self) override;
  void VisitParametricCurve(znParametricCurve& item, const znItemHandle& self) override;
  void VisitPoint(znPoint& item, const znItemHandle& self) override;
  void VisitPointTrace(znPointTrace& item, const znItemHandle& self) override;
  void VisitPolarFunction(znPolarFunction& item, const znItemHandle& self) override;
  void VisitPolygon(znPolygon& item, const znItemHandle& self) override;
  void VisitVector(znVector& item, const znItemHandle& self) override;
  // Sets the label on its point's object, made if need be; draws nothing itself.
  void VisitLabel(znLabel& item, const znItemHandle& self) override;
  void VisitLineAxis(znLineAxis& item, const znItemHandle& self) override;
  void VisitNgon(znNgon& item, const znItemHandle& self) override;
  // The formula at its figure anchor, drawn by the app in the annotation's text colour and font.
  void VisitExpressionAnnotation(znExpressionAnnotation& item, const znItemHandle& self) override;
  // Expressions, like measurements, reach the app as read-outs only.
  void VisitExpression(znExpression&, const znItemHandle&) override {}
  // The picture where the exporting view shows it, its image embedded in the page as PNG
  // (znAppletGeneratorPictureVisit.cpp); without the view's map (every export but the page's)
  // or an image it adds nothing.
  void VisitPicture(znPicture& item, const znItemHandle& self) override;
  // A drag handle for the constrained point's two variables (Java and Mathematica only).
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  // The mechanics symbols of visible items at their parents' objects; the free coordinates'
  // acceleration read-outs and the prescribed velocities' inputs, hidden or not.
  void VisitAppliedForce(znAppliedForce& item, const znItemHandle& self) override;
  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;
  void VisitMass(znMass& item, const znItemHandle& self) override;
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle& self) override;
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;

  static void CopyStyle(const znDisplayProperties& properties, int category,
                        AppletGeometryObject& object);
  // The font record of a label or formula from the item's text font.
  static MathCanvasFont MakeAppletFont(const wxFont& font);

  // Made from the document's engine; null when the document has none.
  std::unique_ptr<GeometryAppletModel> model;
  znDoc* document;
  znAppletSettings settings;
  CEString program;
  std::int32_t target;

 protected:
  // Walks the items, builds the controls and read-outs and fixes the bounds; false without a
  // document or an engine.
  bool BuildModel(bool pageTarget);
  // Whether the page keeps the figure's aspect: every document but a graph.
  bool FixedAspect() const;
  // The controls of the settings' records, and the read-outs of the document's outputs; a
  // record whose variable, function or output is gone makes nothing.
  // JavaScript and Lua: the variables' records in key order.
  void BuildVariableInputs();
  // Java and Mathematica: the variables in the engine's order.
  void BuildJavaVariableInputs();
  void BuildFunctionInputs();
  // Measurements first, then expressions, each in name order.
  void BuildOutputs();
  // The common visit: the object creator's object of a visible item, put in the draw list.
  void VisitWithCreator(znItem& item, const znItemHandle& self);
  // The symbol the builder made (none when a parent could not be read), styled and drawn.
  void AppendMechanicsSymbol(znItem& item, AppletGeometryObject* symbol);
};

class znJavaScriptGeneratorVisitor : public znAppletGeneratorVisitor {
 public:
  znJavaScriptGeneratorVisitor(znDoc* doc, const znAppletSettings& documentSettings, bool credit,
                               const CEString& sheet, bool embed);

  // Builds the model, then Finish writes the texts.
  void Run();
  virtual void Finish();
  // The page and the handheld take drag handles from the export settings only.
  void VisitCoordinateConstraint(znCoordinateConstraint&, const znItemHandle&) override {}

  CEString pageHead;
  CEString pageTail;
  bool showCredit;
  // The sheet's text when embedStyle is set, else the name the page links it by.
  CEString styleSheet;
  bool embedStyle;
};

class znLuaGeneratorVisitor : public znJavaScriptGeneratorVisitor {
 public:
  znLuaGeneratorVisitor(znDoc* doc, const znAppletSettings& documentSettings)
      : znJavaScriptGeneratorVisitor(doc, documentSettings, false, CEString(), false) {}

  // The handheld shows no pictures.
  void VisitPicture(znPicture&, const znItemHandle&) override {}

  void Finish() override;
};
