// The interpreter of the XML command language: its engine stack, its named values and the
// lookups its command handlers share.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "fileformat/xml/znXMLParser.h"
#include "geometry/solver/FindObjectVisitor.h"

class SymFigureEngine;
class gobject;

// The interpreter is itself the event-driven parser: a command document runs through the parse
// operations it inherits, each command when its start tag is read. Documents are a developer's
// input, read through the same refusing XML layer as every other input, so a malformed one runs
// no command at all. Nothing is reset between documents: the engines of open "NewDocument"
// elements and the named values stay.
class znCommandParser : public znXMLParser {
 public:
  // The base of every command handler; a handler without an interpreter does nothing. The
  // language reports nothing, so a computation the algebra engine refuses for its size ends its
  // command without effect and the document goes on.
  class znCommandHandler : public znXMLHandler {
   public:
    explicit znCommandHandler(znCommandParser* owner) : parser(owner) {}
    void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) final;

   protected:
    // The command itself, run at its start tag.
    virtual void Run(znXMLAttributeMap& attributes) = 0;
    // The value under the "dest" attribute, dropped when that is empty.
    void StoreResult(znXMLAttributeMap& attributes, const SymScalar& value) const;

    znCommandParser* parser;
  };

  // Finds the first object of the engine's list bearing the name (and, when asked, the kind).
  class FindObjectVisitor : public ::FindObjectVisitor {
   public:
    FindObjectVisitor(std::wstring wanted, std::int32_t wantedKind, bool byKind)
        : name(std::move(wanted)), kind(wantedKind), useKind(byKind) {}
    void visit(gobject& object) override;

    std::wstring name;
    std::int32_t kind;
    bool useKind;
    gobject* found = nullptr;
  };

  znCommandParser();
  ~znCommandParser();

  // The last engine of the stack; null when none is open.
  SymFigureEngine* CurrentEngine() const;
  // A new engine on top of the stack, now the current one.
  SymFigureEngine* PushEngine();
  // Destroys the current engine; answers the one below it, null when none is left. An empty
  // stack stays empty.
  SymFigureEngine* PopEngine();

  // Lookups in the current engine, null without one; the pointer adds no reference.
  gobject* FindObject(const std::wstring& name) const;
  gobject* FindObjectOfKind(const std::wstring& name, std::int32_t kind) const;

  // out is left alone when the name is not defined.
  bool LookupVariable(const std::wstring& name, SymScalar& out) const;
  // A variable of that name, else the text read as a decimal number and truncated toward zero
  // to an exact integer.
  bool ResolveValue(const std::wstring& text, SymScalar& out) const;
  void SetVariable(const std::wstring& name, const SymScalar& value);

  // Empties the named values and the engines; the program's first step of shut-down.
  void TearDown();

 private:
  gobject* FindObjectOfKind(const std::wstring& name, std::int32_t kind, bool useKind) const;

  std::vector<std::unique_ptr<SymFigureEngine>> engines_;
  // Keys compare by character code, so names are case-sensitive.
  std::map<std::wstring, SymScalar> variables_;
};

// The whole text as a decimal number in the "C" notation: white space may lead, an optional
// sign, digits with an optional fraction and exponent, nothing after. False for an empty text,
// any other characters, and a number beyond the double range.
bool ReadCommandNumber(const std::wstring& text, double& out);

// The number truncated toward zero, as an exact integer of any size.
SymScalar TruncatedInteger(double number);
