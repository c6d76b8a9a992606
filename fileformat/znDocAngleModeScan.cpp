// The pre-scan of a figure file's angle mode and the choice of the mode to go on in.
#include "fileformat/znDocAngleModeScan.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/xml/znXMLParser.h"
#include "fileformat/znDocFileLimits.h"
#include "fileformat/znDocInflater.h"

namespace {
namespace znDocAngleModeScanParts {

// The category whose settings hold the program-wide angle mode.
constexpr const wchar_t* kAngleCategory = L"16";

// Marks the span of the settings section whose index is kAngleCategory. The flag belongs to
// ScanBuffer and is shared by reference with MathPropertiesHandler, which reads it; the calls
// arrive in document order, so it is true just for elements between this section's start and end
// tags. A section without an index reads as empty text and leaves the flag false.
class SettingsHandler : public znXMLHandler {
 public:
  explicit SettingsHandler(bool& inside) : inside_(inside) {}
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    inside_ = attributes[znDocXml::settings::index] == kAngleCategory;
  }
  void EndElement(const std::wstring&, std::wstring) override { inside_ = false; }

 private:
  bool& inside_;
};

// Only inside that section; the last such element decides, and an unknown word finds nothing.
class MathPropertiesHandler : public znXMLHandler {
 public:
  MathPropertiesHandler(const bool& inside, znDocAngleModeScan& scan)
      : inside_(inside), scan_(scan) {}
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    if (!inside_) return;
    // Cleared for each element, so an earlier result does not linger: "degrees" followed by an
    // unknown word ends with found false and mode 0.
    scan_.found = false;
    scan_.mode = 0;
    const std::wstring& word = attributes[znDocXml::math_properties::angle_mode];
    if (word == L"degrees") {
      scan_.found = true;
      scan_.mode = 1;
    } else if (word == L"radians") {
      scan_.found = true;
    }
  }

 private:
  const bool& inside_;
  znDocAngleModeScan& scan_;
};

}  // namespace znDocAngleModeScanParts
}  // namespace

using namespace znDocAngleModeScanParts;

bool znDocAngleModeScan::ScanBuffer(const void* bytes, std::size_t count) {
  found = false;
  mode = 0;
  // Declared ahead of the parser so that it outlives the handlers that refer to it.
  bool inside = false;
  znXMLParser parser;
  parser.RegisterHandler(znDocXml::settings::tag, std::make_shared<SettingsHandler>(inside));
  parser.RegisterHandler(znDocXml::math_properties::tag,
                         std::make_shared<MathPropertiesHandler>(inside, *this));
  const bool parsed = parser.ParseBuffer(bytes, count);
  // A handler may already have stored a result when a later exception ends the parse, so both
  // fields are cleared again.
  if (!parsed) {
    found = false;
    mode = 0;
  }
  return parsed;
}

bool znDocAngleModeScan::ScanFile(const std::filesystem::path& path, bool compressed) {
  std::vector<std::uint8_t> bytes;
  std::wstring reason;
  if (!znDocInflater::ReadFile(path, compressed, kMaxInflatedDocumentBytes, bytes, reason)) {
    found = false;
    mode = 0;
    return false;
  }
  return ScanBuffer(bytes.data(), bytes.size());
}

bool ResolveFileAngleMode(int fileMode, int programMode, znFileAngleModeAnswers& answers,
                          const std::function<std::optional<znFileAngleModeChoice>()>& ask) {
  if (fileMode == programMode) return true;
  bool take = false;
  if (answers.dontAskAgain) {
    take = answers.changeToFileMode;
  } else if (const std::optional<znFileAngleModeChoice> choice = ask ? ask() : std::nullopt) {
    take = choice->changeToFileMode;
    // Stored even when the choice is not permanent: with file mode 1, program mode 0 and a choice
    // of true without always, this returns true, and the next mismatch still asks.
    answers.changeToFileMode = take;
    if (choice->always) answers.dontAskAgain = true;
  }
  if (take) answers.changeToFileMode = true;
  return take;
}
