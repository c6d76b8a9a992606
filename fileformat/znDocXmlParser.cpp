// The figure document reader: its handlers registered by element name and the read operations.
#include "fileformat/znDocXmlParser.h"

#include "document/znDoc.h"
#include "fileformat/znDocVariablePrescan.h"
#include "fileformat/znDocXmlElementTable.h"
#include "geometry/solver/figure_engine.h"

znDocXmlParser::znDocXmlParser(znDoc* document, int mode) : znDocXmlReader(document, mode) {
  for (const znDocXmlElementTable::Entry& entry : znDocXmlElementTable::Entries())
    RegisterHandler(entry.name, entry.make(*this));
}

znDocXmlParser::~znDocXmlParser() = default;

bool znDocXmlParser::ReadFile(const std::filesystem::path& path) {
  NoteExistingNames(false);
  return Read(nullptr, 0, &path);
}

bool znDocXmlParser::ReadBuffer(const void* bytes, std::size_t count) {
  NoteExistingNames(true);
  return Read(bytes, count, nullptr);
}

bool znDocXmlParser::Read(const void* bytes, std::size_t count, const std::filesystem::path* path) {
  znDoc* const document = GetDocument();
  if (!document) {
    SetStatus(kNoDocument);
    return false;
  }
  StartRead();
  // A figure's variables come after its items: the parse's first pass, which proves the text
  // well formed, gathers them, and they are known before the first item is built.
  znDocVariablePrescan prescan;
  struct LookAheadCleared {
    ~LookAheadCleared() { parser.ClearLookAhead(); }
    znXMLParser& parser;
  } cleared{*this};
  if (GetMode() == kLoad && document->GetEngine())
    prescan.ReadAheadIn(*this, *document->GetEngine());
  // The results read come back as they were written: the solves of the read's adds must not
  // derive them again. Those read without a value are evaluated once the read is over.
  struct ResultsHeld {
    explicit ResultsHeld(znDoc& held) : document(held), was(held.resultsSuspended) {
      document.resultsSuspended = true;
    }
    ~ResultsHeld() {
      document.resultsSuspended = was;
      if (!was) document.UpdateSymbolicResults(false);
    }
    znDoc& document;
    bool was;
  } held(*document);
  // Every item is added first and the valued relations' bindings are solved once, at the end.
  struct UpdatesDeferred {
    explicit UpdatesDeferred(figure_engine* held) : engine(held) {
      if (engine) engine->defer_variable_updates();
    }
    ~UpdatesDeferred() {
      if (engine) engine->end_deferred_variable_updates();
    }
    figure_engine* engine;
  } deferred(document->GetEngine());
  const bool parsed = path ? ParseFile(*path) : ParseBuffer(bytes, count);
  if (!parsed) {
    if (GetStatus() == kGood) SetStatus(kMalformed);
    return false;
  }
  if (GetStatus() != kGood) return false;
  ApplyEngineOrder();
  ApplyDrawOrder();
  return true;
}
