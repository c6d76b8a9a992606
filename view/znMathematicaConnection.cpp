// The installed Mathematica connection and the send command's reply reader and text forms.
#include "view/znMathematicaConnection.h"

#include <algorithm>
#include <vector>

namespace znMathematicaConnectionFile {

// Holds one process-wide connection pointer and does the text work around a link:
// MakeMathematicaInput shapes a formula, ConvertForMathLink turns text into the link's bytes, and
// ReadMathLinkReply reads an expression back through the recursive ReadReply. The text functions
// never touch the pointer; they work from the library and link passed in.
znMathematicaConnection* installed = nullptr;

bool ReadReply(const MathLinkCalls& calls, MathLinkHandle link, std::string& text, int depth) {
  // Depth 256 still passes and 257 fails; a head and its arguments each sit one level below their
  // function.
  if (depth > kMathLinkReplyMaxDepth || text.size() > kMathLinkReplyMaxBytes) return false;
  const int token = calls.getNext(link);
  switch (static_cast<MathLinkToken>(token)) {
    case MathLinkToken::kString:
    case MathLinkToken::kSymbol:
    case MathLinkToken::kReal:
    case MathLinkToken::kInteger: {
      const char* atom = nullptr;
      if (!calls.getString(link, &atom) || !atom) return false;
      text += atom;
      // The library owns the string, so it is copied into text first; atom must not be read after
      // this.
      calls.disownString(link, atom);
      return calls.error(link) == 0 && text.size() <= kMathLinkReplyMaxBytes;
    }
    case MathLinkToken::kFunction: {
      int count = 0;
      if (!calls.getArgCount(link, &count) || count < 0) return false;
      // The head is a whole expression itself, so f[x][y] can be read too. A count of 0 gives f[].
      if (!ReadReply(calls, link, text, depth + 1)) return false;
      text += "[";
      for (int i = 0; i < count; ++i) {
        if (i > 0) text += ", ";
        if (!ReadReply(calls, link, text, depth + 1)) return false;
      }
      text += "]";
      return text.size() <= kMathLinkReplyMaxBytes;
    }
    default: return false;
  }
}

}  // namespace znMathematicaConnectionFile

znMathematicaConnection::~znMathematicaConnection() = default;

znMathematicaConnection* znMathematicaConnection::Get() {
  return znMathematicaConnectionFile::installed;
}

znMathematicaConnection* znMathematicaConnection::Set(znMathematicaConnection* connection) {
  znMathematicaConnection* previous = znMathematicaConnectionFile::installed;
  // Neither connection is deleted here, so an owner must install another or null before destroying
  // the installed one.
  znMathematicaConnectionFile::installed = connection;
  return previous;
}

bool ReadMathLinkReply(const MathLinkLibrary& library, MathLinkHandle link, std::string& text) {
  // Text already held counts towards the size limit, and a failed read leaves the part read so far
  // in it.
  return znMathematicaConnectionFile::ReadReply(library.Calls(), link, text, 0);
}

wxString MakeMathematicaInput(const wxString& formula, bool wrapInCell) {
  wxString out;
  if (wrapInCell) {
    // Inside the cell's string every backslash is doubled (which doubles a backslash-colon
    // escape too) and a quote escaped, so the formula cannot end the string.
    out = L"Cell[\"";
    for (wxUniChar c : formula) {
      if (c == L'\\' || c == L'"') out += L'\\';
      out += c;
    }
    out += L"\", \"Input\", ShowSpecialCharacters->True]";
    return out;
  }
  for (std::size_t i = 0; i < formula.length(); ++i) {
    out += formula[i];
    // Only a backslash right before a colon is doubled: \:03b1 becomes \\:03b1, while \alpha stays
    // as it is.
    if (formula[i] == L'\\' && i + 1 < formula.length() && formula[i + 1] == L':') out += L'\\';
  }
  return out;
}

std::string ConvertForMathLink(const MathLinkLibrary& library, const wxString& text) {
  const MathLinkCalls& calls = library.Calls();
  const wxWCharBuffer wide = text.wc_str();
  std::vector<unsigned long> units;
  for (std::size_t i = 0; i < wide.length(); ++i) {
    const auto code = static_cast<unsigned long>(wide.data()[i]);
    if (code > 0xffff) {
      // Outside the basic plane: its two UTF-16 units, as the library's conversion takes them.
      const unsigned long v = code - 0x10000;
      // For 0x1F600, v is 0xF600, giving the units 0xD83D and 0xDE00.
      units.push_back(0xd800 + (v >> 10));
      units.push_back(0xdc00 + (v & 0x3ff));
    } else {
      units.push_back(code);
    }
  }
  // One unit gives at most a few bytes; the scratch only counts them.
  std::size_t total = 0;
  for (unsigned long unit : units) {
    unsigned char scratch[16];
    unsigned char* cursor = scratch;
    const long n = calls.convertCharacter(unit, &cursor);
    if (n > 0) total += static_cast<std::size_t>(n);
  }
  std::vector<unsigned char> buffer(total + 16 + 1, 0);
  unsigned char* cursor = buffer.data();
  for (unsigned long unit : units) {
    // The second pass stops once it has written more than the first one counted.
    if (static_cast<std::size_t>(cursor - buffer.data()) > total) break;
    calls.convertCharacter(unit, &cursor);
  }
  const std::size_t written = std::min(static_cast<std::size_t>(cursor - buffer.data()), total);
  return std::string(reinterpret_cast<const char*>(buffer.data()), written);
}
