// Box editors for tests: each answers OK or Cancel as told, and on OK gives the edit it holds.
#pragma once

#include <memory>

#include "document/items/znPlotData.h"
#include "render/renderers/znBoxEditors.h"

// Answers the box dialogs' calls from its own fields, which have to be set before the call that
// hands them out, and keeps the arguments of the latest call. The properties variants forward to
// the plain plot and table edits, so the record does not tell the two apart. One counter serves
// text, plot and table edits alike.
class FakeBoxEditors : public znBoxEditors {
 public:
  explicit FakeBoxEditors(bool accepts) : ok(accepts) {}
  bool EditText(const wxRealRect&, const wxRect& device, const wxString& xml,
                const wxRichTextAttr& style, wxString& edited) override {
    ++calls;
    givenDevice = device;
    givenXml = xml;
    givenStyle = style;
    // On Cancel the caller's string keeps what it held, though the call is still counted.
    if (ok) edited = text;
    return ok;
  }
  bool EditPlot(znDoc*, const std::shared_ptr<znPlotData>& data, const wxSize& device,
                const wxString& title, std::shared_ptr<znPlotData>& edited,
                znPlotDisplayProperties& properties) override {
    ++calls;
    givenSize = device;
    givenTitle = title;
    Change(data);
    // Set on Cancel too, and to the very object passed in, so only the return value tells the
    // answers apart.
    edited = data;
    if (ok) properties = plotProperties;
    return ok;
  }
  bool EditPlotProperties(znDoc* document, const std::shared_ptr<znPlotData>& data,
                          const wxSize& device, const wxString& title,
                          std::shared_ptr<znPlotData>& edited,
                          znPlotDisplayProperties& properties) override {
    return EditPlot(document, data, device, title, edited, properties);
  }
  bool EditTable(znDoc*, const std::shared_ptr<znPlotData>& data, const wxString& title,
                 std::shared_ptr<znPlotData>& edited,
                 znTableDisplayProperties& properties) override {
    ++calls;
    // A table edit brings no size, so givenSize still holds that of the last plot edit.
    givenTitle = title;
    Change(data);
    edited = data;
    if (ok) properties = tableProperties;
    return ok;
  }
  bool EditTableProperties(znDoc* document, const std::shared_ptr<znPlotData>& data,
                           const wxString& title, std::shared_ptr<znPlotData>& edited,
                           znTableDisplayProperties& properties) override {
    return EditTable(document, data, title, edited, properties);
  }

  bool ok;
  int calls = 0;
  // What OK gives.
  wxString text;
  znPlotDisplayProperties plotProperties;
  znTableDisplayProperties tableProperties;
  // What the editor was given.
  wxRect givenDevice;
  wxSize givenSize;
  wxString givenXml;
  wxString givenTitle;
  wxRichTextAttr givenStyle;

 private:
  // A dialog changes its copy whatever the answer.
  static void Change(const std::shared_ptr<znPlotData>& data) {
    // The change is made through the shared pointer, so a caller that passes its live data instead
    // of a copy sees it altered even after Cancel.
    if (data) data->variable = L"edited";
  }
};
