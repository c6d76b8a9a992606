// The document-level sections of the figure text: variables, display defaults, page setup and
// the app and HTML export settings.
#include <wx/cmndata.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "document/model/znVariable.h"
#include "document/znDoc.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/VarListFunctional.h"
#include "engine/simplify/SymExpression.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocItemWriter.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/Base64Codec.h"
#include "toolkit/wxPageSetupDialogDataEx.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocIOSectionWriting {

// Called before a section's first BeginElement, so the banner stands ahead of the element and not
// inside it. All sections share one star pattern through this helper.
void Banner(wxXmlOutputStream& out, const wxString& title) {
  out.WriteBanner(title, "*", 3);
}

// The names of the user functions an expression applies, each once.
class CollectAppliedFunctions : public RecurseFirstSymScalarFunctional {
 public:
  explicit CollectAppliedFunctions(std::vector<CEString>& out) : out_(out) {}
  void Apply(SymScalar& handle) override {
    const auto* application = dynamic_cast<const FunctionApplication*>(handle.Node());
    // The emptiness test has to come before the next line, which reaches through Function() for
    // the name. Nodes that are not function applications are passed over.
    if (!application || application->Function().IsEmpty()) return;
    const CEString name = application->Function()->NameText();
    if (std::find(out_.begin(), out_.end(), name) == out_.end()) out_.push_back(name);
  }

 private:
  // The caller owns the list. WriteUsedVariables hands the same one to a new collector for each
  // object, so a name found in one object is not added again by the next.
  std::vector<CEString>& out_;
};

// The special kinds become the matching IEEE values, and value.value is read only for the
// remaining kinds. A variable with no upper bound, kept as PlusInfinity, thus reaches the writer
// as a real infinity.
double RealOf(const ZQReal& value) {
  switch (value.kind) {
    case ZQReal::PlusInfinity: return std::numeric_limits<double>::infinity();
    case ZQReal::MinusInfinity: return -std::numeric_limits<double>::infinity();
    case ZQReal::Indeterminate: return std::numeric_limits<double>::quiet_NaN();
    default: return value.value;
  }
}

}  // namespace znDocIOSectionWriting
}  // namespace

// The words are part of the file format, so mode 2 is stored as "once_pingpong" and not as a
// number. A mode outside 0 to 3 gives an empty string, and WriteVariable then still writes the
// attribute, with an empty value.
const wchar_t* znDocIO::AnimationModeName(int mode) {
  switch (mode) {
    case 0: return L"once";
    case 1: return L"continuous";
    case 2: return L"once_pingpong";
    case 3: return L"continuous_pingpong";
    default: return L"";
  }
}

void znDocIO::WriteVariable(wxXmlOutputStream& out, const znVariable& variable) {
  std::wstring name;
  WriteVariable(out, variable, name);
}

// The caller lends name so that one string can serve a whole loop of records, as in
// WriteVariables. It is filled from the variable before it is written, so nothing needs to be put
// in it beforehand.
void znDocIO::WriteVariable(wxXmlOutputStream& out, const znVariable& variable,
                            std::wstring& name) {
  using namespace znDocIOSectionWriting;
  namespace v = znDocXml;
  out.BeginElement(v::variable::tag);
  variable.name.Get().ToString(name);
  out.WriteAttribute(v::variable::name, name);
  out.WriteAttribute(v::variable::value, RealOf(variable.value.Value()));
  out.WriteAttribute(v::variable::min, RealOf(variable.minimum));
  out.WriteAttribute(v::variable::max, RealOf(variable.maximum));
  out.WriteAttribute(v::variable::locked, variable.locked ? 1 : 0);
  out.WriteAttribute(v::variable::anim_dur, static_cast<int>(variable.animationDuration));
  out.WriteAttribute(v::variable::anim_mode, AnimationModeName(variable.animationMode));
  out.EndElement();
}

void znDocIO::WriteFunctionVariable(wxXmlOutputStream& out, const znFunctionVariable& function) {
  using namespace znDocIOSectionWriting;
  namespace f = znDocXml;
  const auto* application = dynamic_cast<const FunctionApplication*>(function.value.Node());
  SymScalar definition;
  // All the tests stand before BeginElement, so a function that is not given, is no application or
  // has no definition leaves nothing in the text. GetDefinitionInX also fills definition, which
  // everything below relies on.
  if (!function.given || !application || !function.GetDefinitionInX(definition)) return;
  out.BeginElement(f::function_variable::tag);
  out.WriteAttribute(f::function_variable::Name, function.GetNameString());
  // The two expressions that follow are content of the element, so its attributes must all be
  // written before this point.
  out.CloseStartTag();
  // The argument the function is applied to goes under the fixed name x0; the definition follows
  // under the function's own name.
  znDocXmlOutputVisitor::WriteSymScalarTo(out, L"x0", SymExpression(application->Operand1()), true);
  znDocXmlOutputVisitor::WriteSymScalarTo(out, function.GetNameString(), SymExpression(definition),
                                          true);
  OrderedSymScalarList symbols;
  definition.CollectVariables(symbols);
  for (SymScalar* symbol = symbols.Rewind(); symbol; symbol = symbols.Next()) {
    const auto* variable = dynamic_cast<const RVVariable*>(symbol->Node());
    // X is the argument of the definition, not a coefficient, so it gets no component. For a
    // definition such as a*X+b the loop writes components for a and b only.
    if (!variable || std::wstring(variable->Name().ToString()) == L"X") continue;
    out.BeginElement(f::function_variable_component::tag);
    out.WriteAttribute(f::function_variable_component::name, wxString(variable->Name().ToString()));
    // The node's own value: a handle's cache may not have seen it (a default shape's
    // coefficients are made with their values in their nodes).
    SymScalar current = *symbol;
    current.Reevaluate();
    out.WriteAttribute(f::function_variable_component::value, RealOf(current.Value()));
    out.EndElement();
  }
  out.EndElement();
}

// Writes every record of the document, used or not, with variables and functions together in one
// element. WriteUsedVariables instead filters both and gives the functions an element of their
// own.
void znDocIO::WriteVariables(znDoc& document, wxXmlOutputStream& out) {
  znDocIOSectionWriting::Banner(out, "variables");
  out.BeginElement(znDocXml::variables::tag);
  std::wstring name;
  for (const auto& [key, variable] : document.variables.records) WriteVariable(out, variable, name);
  for (const auto& [key, function] : document.functions.records)
    WriteFunctionVariable(out, function);
  out.EndElement();
}

// Needs items to have finished WriteItems, since IsWritten answers from the marks made there. One
// pass over the document gathers variables and item handles, and a second pass over those handles
// gathers the applied functions.
void znDocIO::WriteUsedVariables(znDoc& document, wxXmlOutputStream& out, znDocItemWriter& items) {
  // Every variable the written items' objects hold, in the engine's symbol order.
  struct UsedVariables : znItemVisitor {
    explicit UsedVariables(znDocItemWriter& writer) : written(writer) {}
    void VisitItem(znItem& item, const znItemHandle& self) override {
      if (!written.IsWritten(self)) return;
      objects.push_back(self);
      const gobject_ptr object = item.GetGeometry();
      if (!object) return;
      // Each item gets its own collector, but all of them add to the one list, so the list ends up
      // covering every written item.
      VarListFunctional collect(list);
      object.Get()->VisitExpression(collect);
    }
    znDocItemWriter& written;
    OrderedSymScalarList list;
    // Handles are kept rather than pointers, so the second pass locks each one again. Items
    // without geometry are in here too and are skipped there.
    std::vector<znItemHandle> objects;
  } used(items);
  document.Accept(used, false);
  znDocIOSectionWriting::Banner(out, "variables");
  out.BeginElement(znDocXml::variables::tag);
  std::set<std::wstring> seen;
  for (std::int32_t i = 0; i < used.list.Count(); ++i) {
    const std::wstring name = used.list.ItemAt(i).AsString(15);
    const auto found = document.variables.records.find(name);
    // A symbol without a record in the document is passed over, and seen keeps a repeated name
    // from being written twice. With symbols a, b, a and a record for a only, a single element for
    // a results.
    if (found == document.variables.records.end() || !seen.insert(name).second) continue;
    WriteVariable(out, found->second);
  }
  out.EndElement();
  // The user functions the objects apply, in the order the engine lists their names.
  std::vector<CEString> applied;
  for (const znItemHandle& handle : used.objects)
    if (const auto item = handle.lock())
      if (const gobject_ptr object = item->GetGeometry()) {
        znDocIOSectionWriting::CollectAppliedFunctions names(applied);
        object.Get()->VisitExpression(names);
      }
  znDocIOSectionWriting::Banner(out, "function variables");
  // This element is written even when no function is applied or the document has no engine; it is
  // then empty.
  out.BeginElement(znDocXml::function_variables::tag);
  std::set<std::wstring> written;
  if (figure_engine* engine = document.GetEngine()) {
    std::vector<CEString> listed;
    engine->collect_function_names(listed);
    // The engine's listing sets the order and applied only filters it. If the objects apply g and
    // then f while the engine lists f, g, h, the text holds f and then g, provided both have
    // records.
    for (const CEString& name : listed) {
      const std::wstring key(name);
      if (std::find(applied.begin(), applied.end(), name) == applied.end()) continue;
      const auto found = document.functions.records.find(key);
      if (found == document.functions.records.end() || !written.insert(key).second) continue;
      WriteFunctionVariable(out, found->second);
    }
  }
  out.EndElement();
}

void znDocIO::WriteSettings(wxXmlOutputStream& out) {
  znDocIOSectionWriting::Banner(out, "settings");
  for (int category = 0; category < znDisplayProperties::kCategories; ++category) {
    out.BeginElement(znDocXml::settings::tag);
    out.WriteAttribute(znDocXml::settings::index, category);
    // The properties come from a freshly constructed record, not from a document.
    // WriteCategoryDefaults writes to the same stream, so its elements land inside the settings
    // element still open here.
    znDocItemWriter::WriteCategoryDefaults(out, znDisplayProperties(), category);
    out.EndElement();
  }
}

void znDocIO::WritePageSettings(znDoc& document, wxXmlOutputStream& out) {
  namespace p = znDocXml;
  using Side = wxPageSetupDialogDataEx::Side;
  znDocIOSectionWriting::Banner(out, "page_settings");
  const wxPageSetupDialogDataEx& page = document.pageSetup;
  out.BeginElement(p::page_settings::tag);
  out.WriteAttribute(p::page_settings::paper_id, static_cast<int>(page.GetPaperId()));
  out.WriteAttribute(p::page_settings::paper_orientation,
                     static_cast<int>(page.GetPrintData().GetOrientation()));
  // One point carries left and top, the other right and bottom. wxPoint holds whole millimetres,
  // so a margin of 12.7 mm cannot be kept exactly in these four attributes; the inch attributes
  // are written as well.
  const wxPoint topLeft = page.GetMarginTopLeft();
  const wxPoint bottomRight = page.GetMarginBottomRight();
  out.WriteAttribute(p::page_settings::margin_left, topLeft.x);
  out.WriteAttribute(p::page_settings::margin_top, topLeft.y);
  out.WriteAttribute(p::page_settings::margin_right, bottomRight.x);
  out.WriteAttribute(p::page_settings::margin_bottom, bottomRight.y);
  out.WriteAttribute(p::page_settings::margin_left_inches, page.GetMarginInches(Side::kLeft));
  out.WriteAttribute(p::page_settings::margin_top_inches, page.GetMarginInches(Side::kTop));
  out.WriteAttribute(p::page_settings::margin_right_inches, page.GetMarginInches(Side::kRight));
  out.WriteAttribute(p::page_settings::margin_bottom_inches, page.GetMarginInches(Side::kBottom));
  const wxSize paper = page.GetPaperSize();
  out.WriteAttribute(p::page_settings::paper_width, paper.x);
  out.WriteAttribute(p::page_settings::paper_height, paper.y);
  out.WriteAttribute(p::page_settings::imperial, IsImperial() ? 1 : 0);
  out.EndElement();
}

// Serves app inputs, app outputs and HTML outputs alike. Only the element name differs; the
// attribute names are those of applet_input in all three cases, so changing one there changes all
// three.
void znDocIO::WriteExportVariable(wxXmlOutputStream& out, const wchar_t* element,
                                  const znExportVariableSettings& record) {
  namespace a = znDocXml;
  out.BeginElement(element);
  out.WriteAttribute(a::applet_input::name, record.name);
  out.WriteAttribute(a::applet_input::label, record.label);
  out.WriteAttribute(a::applet_input::ui_type, static_cast<int>(record.uiType));
  out.WriteAttribute(a::applet_input::timer_style, static_cast<int>(record.timerStyle));
  out.WriteAttribute(a::applet_input::shown, record.shown ? 1 : 0);
  out.WriteAttribute(a::applet_input::split, record.split ? 1 : 0);
  out.EndElement();
}

void znDocIO::WriteAppletSettings(znDoc& document, wxXmlOutputStream& out) {
  namespace a = znDocXml;
  znDocIOSectionWriting::Banner(out, "applet_settings");
  const znAppletSettings& app = document.appletSettings;
  out.BeginElement(a::applet_settings::tag);
  out.WriteAttribute(a::applet_settings::applet_name, app.name);
  out.WriteAttribute(a::applet_settings::path, app.outputFile);
  out.WriteAttribute(a::applet_settings::auto_scale, app.autoScale ? 1 : 0);
  out.WriteAttribute(a::applet_settings::width, static_cast<unsigned>(app.width));
  out.WriteAttribute(a::applet_settings::height, static_cast<unsigned>(app.height));
  out.WriteAttribute(a::applet_settings::widgetwidth, static_cast<unsigned>(app.widgetWidth));
  out.WriteAttribute(a::applet_settings::widgetheight, static_cast<unsigned>(app.widgetHeight));
  out.WriteAttribute(a::applet_settings::title, app.title);
  out.WriteAttribute(a::applet_settings::simwanted, app.simulationEnabled ? 1 : 0);
  out.WriteAttribute(a::applet_settings::simstartstop, app.simulationStartStop ? 1 : 0);
  out.WriteAttribute(a::applet_settings::simspeed, app.simulationSpeed ? 1 : 0);
  out.WriteAttribute(a::applet_settings::css_file, app.cssFile);
  out.WriteAttribute(a::applet_settings::js_file, app.jsFile);
  out.WriteAttribute(a::applet_settings::header, app.header);
  out.WriteAttribute(a::applet_settings::footer, app.footer);
  // The records are child elements, so they come after the last attribute of applet_settings. The
  // map key is not written; the record's own name identifies it.
  for (const auto& [key, record] : app.inputSettings)
    WriteExportVariable(out, a::applet_input::tag, record);
  for (const auto& [key, record] : app.outputSettings)
    WriteExportVariable(out, a::applet_output::tag, record);
  out.EndElement();
}

void znDocIO::WriteHtmlSettings(znDoc& document, wxXmlOutputStream& out) {
  namespace h = znDocXml;
  znDocIOSectionWriting::Banner(out, "html_settings");
  const znHtmlSettings& html = document.htmlSettings;
  out.BeginElement(h::html_settings::tag);
  out.WriteAttribute(h::html_settings::name, html.name);
  out.WriteAttribute(h::html_settings::path, html.outputFile);
  out.WriteAttribute(h::html_settings::title, html.title);
  // Header and footer are stored as Base64, whose alphabet has no markup characters, unlike the
  // app settings, which pass theirs as plain text. A reader has to decode these two.
  out.WriteAttribute(h::html_settings::header, Base64Codec::EncodeText(html.header));
  out.WriteAttribute(h::html_settings::footer, Base64Codec::EncodeText(html.footer));
  // The map's key is itself the attribute name, so it must be a valid XML name and differ from
  // name, path, title, header and footer, as XML forbids repeated attributes. The loop has to stay
  // ahead of the child elements below.
  for (const auto& [form, on] : html.outputForms) out.WriteAttribute(form, on ? 1 : 0);
  for (const auto& [key, record] : html.outputSettings)
    WriteExportVariable(out, h::html_outputs::tag, record);
  out.EndElement();
}
