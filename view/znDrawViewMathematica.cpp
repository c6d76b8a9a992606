// The formula commands' enabling rule, the formula copy, and the send of the selected formula to
// Mathematica through the application's link.
#include <memory>
#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znCongruenceConstraint.h"
#include "document/items/znIncidence.h"
#include "document/items/znItemCast.h"
#include "document/items/znParallelConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/items/znTangency.h"
#include "document/items/znTransform.h"
#include "document/znDoc.h"
#include "render/drawing/znDataObjectFactory.h"
#include "view/modes/znModeId.h"
#include "view/znAppExportRequest.h"
#include "view/znDrawView.h"
#include "view/znExportDialogs.h"
#include "view/znMathematicaConnection.h"

namespace znDrawViewMathematicaFile {

// The selection type's code for one selected result with a formula.
constexpr int kFormulaSelectionCode = 35;
// Mathematica input, the notation the send copies in.
constexpr int kMathematicaNotation = 6;

// The name is an XRC id name, turned into a number when the command is bound; the notation goes
// through CopyFormula to the factory that writes the text.
struct FormulaCopyCommand {
  const char* name;
  int notation;
};

// Each copy command and the notation its text is written in.
constexpr FormulaCopyCommand kFormulaCopyCommands[] = {
    {"COPY_CONTENT_MATHML", 1},
    {"COPY_PRESENTATION_MATHML", 2},
    {"COPY_TEX_WIKIPEDIA", 3},
    {"COPY_TEX_INLINE", 4},
    {"COPY_TEX_STANDALONE", 5},
    {"COPY_MATHEMATICA_INPUT", 6},
    {"COPY_MAPLE_INPUT", 7},
    {"COPY_DERIVE_INPUT", 8},
    {"COPY_MUPAD_INPUT", 9},
    {"COPY_MAXIMA_INPUT", 10},
    {"COPY_NSPIRE_INPUT", 11},
    {"COPY_STRING_INPUT", 12},
    {"COPY_C", 13},
    {"COPY_CPP", 14},
    {"COPY_JAVA", 15},
    {"COPY_JAVASCRIPT", 16},
    {"COPY_ACTIONSCRIPT", 17},
    {"COPY_CSHARP", 18},
    {"COPY_LUA", 19},
    {"COPY_VBA", 20},
    {"COPY_VB_DOTNET", 21},
    {"COPY_MATLAB", 22},
};

// XRC gives one number per name for the whole run, so an id looked up here equals the one an event
// carries, and the table can hold plain names.
int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// A null item gives false, so a selection handle whose item is gone counts as no formula.
// Constraints and transforms are results too, but are refused by type.
bool IsFormulaItem(const std::shared_ptr<znItem>& item) {
  return item && !Is<znPerpendicularConstraint>(item) && !Is<znTangency>(item) &&
         !Is<znParallelConstraint>(item) && !Is<znCongruenceConstraint>(item) &&
         !Is<znIncidence>(item) && !Is<znTransform>(item);
}

}  // namespace znDrawViewMathematicaFile

void znDrawView::BindFormulaCommands() {
  using namespace znDrawViewMathematicaFile;
  for (const FormulaCopyCommand& command : kFormulaCopyCommands) {
    // The handler runs long after this loop has ended, so the lambda takes a copy of the number
    // and not a reference to the loop's variable.
    const int notation = command.notation;
    Bind(
        wxEVT_MENU, [this, notation](wxCommandEvent& event) { CopyFormula(event, notation); },
        Id(command.name));
    // All the copy commands and the send share this one update handler, which tells them apart by
    // the event's id where it must.
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateFormulaCommand, this, Id(command.name));
  }
  Bind(wxEVT_MENU, &znDrawView::OnSendToMathematica, this, Id("SEND_TO_MATHEMATICA"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateFormulaCommand, this, Id("SEND_TO_MATHEMATICA"));
}

// Starts from disabled; one test can turn the command on, and the later ones can only turn it off
// again.
void znDrawView::OnUpdateFormulaCommand(wxUpdateUIEvent& event) {
  using namespace znDrawViewMathematicaFile;
  bool enabled = false;
  ModeHandle mode = CurrentMode();
  znDoc* document = GetDoc();
  if (mode && mode->GetModeId() == kSelectModeId && document &&
      document->GetSelectionType().Has(kFormulaSelectionCode)) {
    const std::list<znItemHandle> selection = document->GetSelection();
    // The empty test must come first, since front() on an empty list is undefined. The lock gives
    // null for an expired handle, which IsFormulaItem refuses.
    enabled = !selection.empty() && IsFormulaItem(selection.front().lock());
  }
  if (enabled && event.GetId() == Id("COPY_MATHEMATICA_APPLET"))
    enabled = znExportDialogs::Get().OffersAppExport(znAppExportRequest::kMathematica);
  if (enabled && event.GetId() == Id("SEND_TO_MATHEMATICA")) {
    znMathematicaConnection* connection = znMathematicaConnection::Get();
    // Asks for the loaded library but does not call Connect, because update events arrive often
    // and must not open a link.
    enabled = connection && connection->Library();
  }
  event.Enable(enabled);
}

// Returns the text it put on the clipboard, or an empty string when the mode took the copy, the
// clipboard would not open or no text was made.
wxString znDrawView::CopyFormula(wxCommandEvent& event, int code) {
  ModeHandle mode = CurrentMode();
  // The current mode has the first claim: a nonzero answer means it has dealt with the copy, and
  // the clipboard is left alone here.
  if (mode && mode->HandleCopy(event) != 0) return wxString();
  znDoc* document = GetDoc();
  // Open fails while another program holds the clipboard. Once it succeeds, the code must run on
  // to Close without an early return, or the clipboard stays locked.
  if (!document || !wxTheClipboard->Open()) return wxString();
  std::unique_ptr<wxTextDataObject> text(znDataObjectFactory::MakeResultText(document, code));
  // The text has to be read before release() below, which leaves the pointer null.
  const wxString formula = text ? text->GetText() : wxString();
  auto* composite = new wxDataObjectComposite;
  // The composite takes ownership of the text object, hence the release; false means that it is
  // not the preferred format.
  if (text) composite->Add(text.release(), false);
  // From here the clipboard owns the composite, so it is not deleted here.
  wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
  return formula;
}

void znDrawView::OnSendToMathematica(wxCommandEvent& event) {
  using znDrawViewMathematicaFile::kMathematicaNotation;
  // What the copy made is sent, not what the clipboard holds later: another program may have
  // replaced it meanwhile.
  const wxString formula = CopyFormula(event, kMathematicaNotation);
  znMathematicaConnection* connection = znMathematicaConnection::Get();
  if (!connection) return;
  MathLinkHandle link = connection->Connect();
  const MathLinkLibrary* library = connection->Library();
  if (!link || !library) return;
  const MathLinkCalls& calls = library->Calls();
  calls.ready(link);
  // A link that reports an error is closed and opened again once. Link and library are then
  // fetched anew, as the earlier values belong to the closed connection.
  if (calls.error(link) != 0) {
    connection->Close(true);
    link = connection->Connect();
    library = connection->Library();
    if (!link || !library) return;
  }
  // Tested after the connection is made, so an empty formula still leaves the link open but sends
  // nothing.
  if (formula.empty()) return;
  // Taken again from the library pointer, which the reconnection may have replaced; the older
  // reference is not used past this point.
  const MathLinkCalls& live = library->Calls();
  live.newPacket(link);
  // The number is the count of arguments that must follow. Here they are the notebook call, itself
  // with none, and the option's name, which together read AbsoluteOptions[InputNotebook[],
  // "WindowTitle"].
  live.putFunction(link, "FrontEnd`AbsoluteOptions", 2);
  live.putFunction(link, "FrontEnd`InputNotebook", 0);
  live.putString(link, "WindowTitle");
  live.endPacket(link);
  // What was put is buffered, so it must be flushed before the reply is awaited.
  live.flush(link);
  std::string reply;
  ReadMathLinkReply(*library, link, reply);
  // The title itself is of no interest: a reply of $Failed means that there is no input notebook
  // to write to.
  const bool notebook = reply != "$Failed";
  const std::string text = ConvertForMathLink(*library, MakeMathematicaInput(formula, !notebook));
  live.newPacket(link);
  if (notebook) {
    live.putFunction(link, "FrontEnd`NotebookWrite", 2);
    live.putFunction(link, "FrontEnd`InputNotebook", 0);
  } else {
    // Without a notebook the text goes to ToExpression, which evaluates it as input instead of
    // showing it. It takes one argument, the same string put below.
    live.putFunction(link, "ToExpression", 1);
  }
  live.putString(link, text.c_str());
  live.endPacket(link);
  live.flush(link);
}
