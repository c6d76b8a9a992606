// The variables of a figure's text, read ahead of its items.
#include "fileformat/znDocVariablePrescan.h"

#include <memory>

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymScalarLookupMap.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/xml/znXMLHandler.h"
#include "fileformat/xml/znXMLParser.h"
#include "fileformat/znDocXmlHandler.h"
#include "geometry/solver/figure_engine.h"

namespace znDocVariablePrescanLocal {

class VariableCollector : public znXMLHandler {
 public:
  explicit VariableCollector(std::vector<std::pair<std::wstring, ZQReal>>& out) : out_(out) {}
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    const std::wstring& name = attributes[znDocXml::variable::name];
    if (name.empty()) return;
    out_.emplace_back(name, znDocXmlParser::znDocXmlHandler::ParseReal(
                                attributes[znDocXml::variable::value], ZQReal(0.0)));
  }

 private:
  std::vector<std::pair<std::wstring, ZQReal>>& out_;
};

template <class Parse>
bool Scan(std::vector<std::pair<std::wstring, ZQReal>>& out, Parse parse) {
  out.clear();
  znXMLParser parser;
  parser.RegisterHandler(znDocXml::variable::tag, std::make_shared<VariableCollector>(out));
  if (parse(parser)) return true;
  out.clear();
  return false;
}

}  // namespace znDocVariablePrescanLocal

bool znDocVariablePrescan::ScanBuffer(const void* bytes, std::size_t count) {
  return znDocVariablePrescanLocal::Scan(
      variables, [&](znXMLParser& parser) { return parser.ParseBuffer(bytes, count); });
}

bool znDocVariablePrescan::ScanFile(const std::filesystem::path& path) {
  return znDocVariablePrescanLocal::Scan(
      variables, [&](znXMLParser& parser) { return parser.ParseFile(path); });
}

void znDocVariablePrescan::Register(figure_engine& engine) const {
  SymScalarLookupMap& known = engine.variables().variables();
  for (const auto& [name, value] : variables) {
    SymScalar found;
    if (known.Find(CEString(name), found)) continue;
    known.Add(SymScalar(name, value, true));
  }
}
