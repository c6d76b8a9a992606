// The app generators' construction, their runs over the document and the engine's writers, and
// the queries their visits ask.
#include "export/appui/znAppletGeneratorVisitor.h"

#include "document/items/znDisplayProperties.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/RValue.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

namespace {

// The display category of the figure's background.
constexpr int kBackgroundCategory = 35;

// A zero or negative size becomes 0, since a plain conversion of -1 to unsigned would give
// 4294967295.
std::uint32_t Pixels(std::int32_t size) {
  return size > 0 ? static_cast<std::uint32_t>(size) : 0;
}

}  // namespace

// Makes the model and fills its page-wide settings; the document's items come later, in
// BuildModel. Without a document or an engine the model stays null, which BuildModel tests for
// before the walk.
znAppletGeneratorVisitor::znAppletGeneratorVisitor(znDoc* doc,
                                                   const znAppletSettings& documentSettings,
                                                   std::int32_t targetKind)
    : document(doc), target(targetKind) {
  settings = documentSettings;
  figure_engine* engine = document ? document->GetEngine() : nullptr;
  if (!engine) return;
  // The app's objects are built from the figure's exact values.
  engine->ensure_exact();
  // The model is built on this engine, so ensure_exact has to run first.
  model = GeometryAppletModel::Create(*engine);
  model->canvasWidth = Pixels(settings.width);
  model->canvasHeight = Pixels(settings.height);
  model->title = settings.title.ToStdWstring();
  model->headerText = FormatPageText(settings.header.ToStdWstring());
  model->footerText = FormatPageText(settings.footer.ToStdWstring());
  // A record with nothing set answers the background category's defaults.
  const znDisplayProperties background;
  const wxColour colour = background.GetFillColour(kBackgroundCategory);
  model->backgroundRed = colour.Red();
  model->backgroundGreen = colour.Green();
  model->backgroundBlue = colour.Blue();
  model->backgroundTransparency = background.GetTransparency(kBackgroundCategory);
  // The app simulates when asked to and the figure has a mechanism that moves.
  if (settings.simulationEnabled && HasMechanism(*document)) {
    // HasMechanism has just found a mechanics model, so GetMechanicsModel is used here without a
    // null test.
    model->simulation = true;
    model->timeVariable = document->GetMechanicsModel()->TimeSymbol();
  }
}

bool znAppletGeneratorVisitor::HasMechanism(const znDoc& document) {
  const MechanicsModel* mechanics = document.GetMechanicsModel();
  return mechanics && (mechanics->AnyFreeConstraint() || mechanics->AnyDrivesMotion());
}

znAppletGeneratorVisitor::~znAppletGeneratorVisitor() = default;

// The whole text is judged once: a single closing tag anywhere makes it markup. A tag with no
// closing one does not count, so such a text still gets break tags.
CEString znAppletGeneratorVisitor::FormatPageText(const CEString& text) {
  const bool markup = text.find(L"</") != CEString::npos;
  const CEString replacement = markup ? L"" : L"<br/>";
  CEString out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound test keeps a lone backslash at the end as it is. There is no escape: two
    // backslashes and an n give one backslash followed by the break.
    if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
      out += replacement;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool znAppletGeneratorVisitor::FixedAspect() const {
  return document->documentType != 1;
}

bool znAppletGeneratorVisitor::BuildModel(bool pageTarget) {
  if (!document || !model || !document->GetEngine()) return false;
  // The walk calls back the virtual visits on this object, so the overrides of the JavaScript and
  // Lua generators decide what their models hold.
  document->Accept(*this, false);
  if (pageTarget) {
    BuildVariableInputs();
    BuildFunctionInputs();
  } else {
    BuildJavaVariableInputs();
  }
  BuildOutputs();
  // Follows the visits, the controls and the read-outs, so the objects are notified of a model
  // that already holds all of them.
  model->objects.NotifyModelBuilt(*model);
  if (!settings.autoScale) {
    model->SetBounds(settings.exportRegion);
    model->SetFixedBounds(settings.fixedBounds);
  }
  return true;
}

// The program text stays empty when the model cannot be built or the target is neither of the two.
void znAppletGeneratorVisitor::RunJavaOrMathematica() {
  if (!BuildModel(false)) return;
  figure_engine& engine = *document->GetEngine();
  if (target == kJava)
    program = engine.write_java_app(*model, settings.name.ToStdWstring());
  else if (target == kMathematica)
    program = engine.write_mathematica_app(*model);
}

// inDegrees can be true although the answer is false, when the converted value is no single
// variable, so callers read it only after a true answer.
bool znAppletGeneratorVisitor::IsVariableQuantity(gobject* edge, bool& inDegrees) {
  inDegrees = false;
  const QuantitativeSymEdge* part = edge ? SymEdge::ForRelation(edge) : nullptr;
  if (!part) return false;
  SymScalar value = part->Value();
  if (!value.Node()) return false;
  const std::int32_t quantity = edge->ce_type();
  if ((quantity == ce_angle || quantity == ce_direction) && GetAngleMode() == 1) {
    inDegrees = true;
    try {
      // An angle held as pi*t/180 turns into (180/pi)*(pi*t/180). Expansion is what can reduce
      // that product to the bare t which the last test looks for.
      value = RadiansToDegrees(value).Expand();
    } catch (const AlgebraException&) {
      // Too many terms to expand: no single variable.
      return false;
    }
  }
  return value.Node() && value.Node()->IsVariable();
}

znJavaScriptGeneratorVisitor::znJavaScriptGeneratorVisitor(znDoc* doc,
                                                           const znAppletSettings& documentSettings,
                                                           bool credit, const CEString& sheet,
                                                           bool embed)
    : znAppletGeneratorVisitor(doc, documentSettings, kPage),
      showCredit(credit),
      styleSheet(sheet),
      embedStyle(embed) {}

void znJavaScriptGeneratorVisitor::Run() {
  if (!BuildModel(true)) return;
  Finish();
}

// Uses the document, its engine and the model untested: Run calls it only after BuildModel has
// succeeded.
void znJavaScriptGeneratorVisitor::Finish() {
  std::wstring head, tail;
  program = document->GetEngine()->write_javascript_app(*model, settings.name.ToStdWstring(),
                                                        styleSheet, embedStyle, FixedAspect(),
                                                        showCredit, head, tail);
  pageHead = head;
  pageTail = tail;
}

void znLuaGeneratorVisitor::Finish() {
  program =
      document->GetEngine()->write_lua_app(*model, settings.name.ToStdWstring(), FixedAspect());
}
