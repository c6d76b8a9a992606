// The variables of a figure's text, read ahead of its items.
#include "fileformat/znDocVariablePrescan.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "document/model/znFunctionVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/ParseMathMLContent.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymScalarLookupMap.h"
#include "fileformat/DXH_Variables.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/xml/znXMLHandler.h"
#include "fileformat/xml/znXMLParser.h"
#include "fileformat/znDocXmlHandler.h"
#include "geometry/solver/figure_engine.h"

namespace znDocVariablePrescanLocal {

// Gathers the named variables and user functions from a figure's XML, and makes known to an engine
// those it lacks. The parser hands each element to a collector by its tag, and the collectors
// append straight into the scan object's two lists through references. ScanBuffer and ScanFile run
// a parser of their own at once and leave the call to Register to their caller. ReadAheadIn lends
// the collectors to another parser's look-ahead and passes Register as its callback, so the scan
// object must outlive that look-ahead.
class VariableCollector : public znXMLHandler {
 public:
  explicit VariableCollector(std::vector<std::pair<std::wstring, ZQReal>>& out) : out_(out) {}
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    const std::wstring& name = attributes[znDocXml::variable::name];
    if (name.empty()) return;
    out_.emplace_back(
        name, znDocXmlHandler::ParseReal(attributes[znDocXml::variable::value], ZQReal(0.0)));
  }

 private:
  std::vector<std::pair<std::wstring, ZQReal>>& out_;
};

// A function variable's values and components, read as its handler reads them; the values of
// other elements are passed over unread.
class FunctionCollector : public znXMLHandler {
 public:
  explicit FunctionCollector(std::vector<SymFunction>& out) : out_(out) {}
  void StartElement(const std::wstring& element, znXMLAttributeMap& attributes) override {
    namespace v = znDocXml;
    if (element == v::function_variable::tag) {
      inside_ = true;
      name_ = attributes[v::function_variable::Name];
      // One collector serves every function in the text, so what the previous function left is
      // dropped here; otherwise its x0 or a component could slip into the next record.
      values_.clear();
      components_.clear();
    } else if (element == v::function_variable_component::tag && inside_) {
      const std::wstring& name = attributes[v::function_variable_component::name];
      if (!name.empty())
        components_[name] = znDocXmlHandler::ParseReal(
            attributes[v::function_variable_component::value], ZQReal(0.0));
    } else if (element == v::symscalar::tag) {
      key_ = attributes[v::symscalar::name];
      const std::wstring& evaluate = attributes[v::symscalar::evaluate];
      // A missing evaluate attribute counts as true. The flag and key wait in members because the
      // MathML text arrives only with the end of the element.
      evaluate_ = evaluate.empty() || ParseBool(evaluate);
    }
  }
  void EndElement(const std::wstring& element, std::wstring text) override {
    if (element == znDocXml::symscalar::tag) {
      SymExpression value;
      if (inside_ && ParseMathMLContent(value, text, evaluate_)) values_[key_] = value;
      return;
    }
    if (element != znDocXml::function_variable::tag) return;
    inside_ = false;
    znFunctionVariable record;
    // For a function named f the symscalars keyed "x0" and "f" are used. A key never read gives a
    // default SymExpression, and std::map keeps both references valid even when the lookups
    // insert.
    if (DXH_FunctionVariable::MakeRecord(name_, values_[L"x0"], values_[name_], components_,
                                         record))
      out_.push_back(record.GetAppliedFunction());
  }

 private:
  std::vector<SymFunction>& out_;
  bool inside_ = false;
  bool evaluate_ = true;
  std::wstring name_, key_;
  std::map<std::wstring, SymExpression> values_;
  std::map<std::wstring, ZQReal> components_;
};

using Collectors = std::unordered_map<std::wstring, std::shared_ptr<znXMLHandler>>;

Collectors MakeCollectors(std::vector<std::pair<std::wstring, ZQReal>>& out,
                          std::vector<SymFunction>& functions) {
  Collectors collectors;
  collectors[znDocXml::variable::tag] = std::make_shared<VariableCollector>(out);
  // The three tags must share one collector: a component or symscalar belongs to whichever
  // function_variable is open, and that state lives in the object.
  const auto collector = std::make_shared<FunctionCollector>(functions);
  for (const wchar_t* tag : {znDocXml::function_variable::tag,
                             znDocXml::function_variable_component::tag, znDocXml::symscalar::tag})
    collectors[tag] = collector;
  return collectors;
}

template <class Parse>
bool Scan(std::vector<std::pair<std::wstring, ZQReal>>& out, std::vector<SymFunction>& functions,
          Parse parse) {
  out.clear();
  functions.clear();
  znXMLParser parser;
  for (auto& [tag, collector] : MakeCollectors(out, functions))
    parser.RegisterHandler(tag, collector);
  if (parse(parser)) return true;
  // The collectors append while the parse runs, so a text that breaks off halfway has already left
  // entries; a failed scan must not show them.
  out.clear();
  functions.clear();
  return false;
}

}  // namespace znDocVariablePrescanLocal

bool znDocVariablePrescan::ScanBuffer(const void* bytes, std::size_t count) {
  return znDocVariablePrescanLocal::Scan(
      variables, functions, [&](znXMLParser& parser) { return parser.ParseBuffer(bytes, count); });
}

bool znDocVariablePrescan::ScanFile(const std::filesystem::path& path) {
  return znDocVariablePrescanLocal::Scan(
      variables, functions, [&](znXMLParser& parser) { return parser.ParseFile(path); });
}

void znDocVariablePrescan::ReadAheadIn(znXMLParser& parser, figure_engine& engine) {
  variables.clear();
  functions.clear();
  // The collectors hold references to the two lists and the callback holds this object and the
  // engine, so all of them must stay alive and in place while the look-ahead is set.
  parser.SetLookAhead(znDocVariablePrescanLocal::MakeCollectors(variables, functions),
                      [this, &engine] { Register(engine); });
}

void znDocVariablePrescan::Register(figure_engine& engine) const {
  SymScalarLookupMap& known = engine.variables().variables();
  for (const auto& [name, value] : variables) {
    SymScalar found;
    // This also settles duplicates within the text: with a = 2 and then a = 5 both pairs are
    // listed, 2 is added, and the second finds the name taken.
    if (known.Find(CEString(name), found)) continue;
    known.Add(SymScalar(name, value, true));
  }
  SymFunctionLookupMap& registered = engine.variables().functions();
  for (const SymFunction& function : functions) {
    SymFunction found;
    if (!registered.Find(function->NameText(), found)) registered.Add(function);
  }
}
