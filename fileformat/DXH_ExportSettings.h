// The handlers of the app and HTML export settings and of the exported variables inside them.
#pragma once

#include <map>
#include <string>

#include "document/znExportVariableSettings.h"
#include "fileformat/znDocXmlHandler.h"

// "applet_input", "applet_output" and "html_outputs": one record each for the settings around
// them.
class DXH_ExportVariable : public znDocXmlHandler {
 public:
  DXH_ExportVariable(znDocXmlReader& reader, bool output)
      : znDocXmlHandler(reader), output_(output) {}
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

  // The record the attributes give, with the defaults of a missing or unreadable one.
  static znExportVariableSettings ReadRecord(znXMLAttributeMap& attributes);

 private:
  bool output_;
};

class DXH_AppletInputs : public DXH_ExportVariable {
 public:
  explicit DXH_AppletInputs(znDocXmlReader& reader) : DXH_ExportVariable(reader, false) {}
};

class DXH_AppletOutputs : public DXH_ExportVariable {
 public:
  explicit DXH_AppletOutputs(znDocXmlReader& reader) : DXH_ExportVariable(reader, true) {}
};

class DXH_HtmlOutputs : public DXH_ExportVariable {
 public:
  explicit DXH_HtmlOutputs(znDocXmlReader& reader) : DXH_ExportVariable(reader, true) {}
};

// The paths are kept as texts: they come from a stranger's file and are only ever offered as
// the export dialog's defaults.
class DXH_AppletSettings : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  znXMLAttributeMap attributes_;
};

class DXH_HtmlSettings : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  znXMLAttributeMap attributes_;
};
