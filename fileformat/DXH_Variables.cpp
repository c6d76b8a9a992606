// The handlers of the variables section: the section itself and each variable in it.
#include "fileformat/DXH_Variables.h"

#include <vector>

#include "document/znDoc.h"
#include "document/znVariable.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_Variables::StartElement(const std::wstring&, znXMLAttributeMap&) {
  znDoc* document = Document();
  if (!document) return;
  if (Reader().GetMode() == znDocXmlParser::kLoad) document->variables.records.clear();
  document->MarkEngineChanged();
}

void DXH_Variables::EndElement(const std::wstring&, std::wstring) {
  znDoc* document = Document();
  if (!document) return;
  std::vector<std::wstring> read;
  for (const auto& [key, record] : document->variables.records) read.push_back(key);
  // The engine keeps the variables its objects use; a record of any other is let go, and
  // counted so that its loss is reported.
  document->variables.PushToEngine();
  document->variables.Synchronize();
  for (const std::wstring& key : read)
    if (document->variables.records.count(key) == 0) Reader().CountDropped(znDocXml::variable::tag);
  document->Modify(true);
}

int DXH_Variable::ParseAnimationMode(const std::wstring& text) {
  if (text == L"continuous") return 1;
  if (text == L"once_pingpong") return 2;
  if (text == L"continuous_pingpong") return 3;
  return 0;
}

void DXH_Variable::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  namespace v = znDocXml;
  znDoc* document = Document();
  if (!document) return;
  const std::wstring name = attributes[v::variable::name];
  if (name.empty()) {
    Reader().CountDropped(v::variable::tag);
    return;
  }
  if (Reader().GetMode() == znDocXmlParser::kMerge &&
      (Reader().IsExistingVariableName(name) || document->variables.records.count(name) != 0))
    return;
  const ZQReal value = ParseReal(attributes[v::variable::value], ZQReal(0.0));
  znVariable record(ZQName(name), SymScalar(name, value, false), false);
  record.minimum = ParseReal(attributes[v::variable::min], ZQReal(0.0));
  record.maximum = ParseReal(attributes[v::variable::max], ZQReal(1.0));
  record.locked = ParseInt(attributes[v::variable::locked]) > 0 ? 1 : 0;
  const std::wstring& duration = attributes[v::variable::anim_dur];
  const int parsed = ParseInt(duration);
  if (parsed != -1 || duration == L"-1") record.animationDuration = parsed;
  record.animationMode = ParseAnimationMode(attributes[v::variable::anim_mode]);
  document->variables.records[name] = record;
}
