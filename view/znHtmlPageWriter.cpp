// The page writer's installed implementation.
#include "view/znHtmlPageWriter.h"

namespace znHtmlPageWriterFile {

std::unique_ptr<znHtmlPageWriter>& Installed() {
  static std::unique_ptr<znHtmlPageWriter> installed;
  return installed;
}

}  // namespace znHtmlPageWriterFile

znHtmlPageWriter::~znHtmlPageWriter() = default;

// The pointer stays owned by the slot: after an Install it lives only as long as the caller keeps
// the returned writer.
znHtmlPageWriter* znHtmlPageWriter::Get() {
  return znHtmlPageWriterFile::Installed().get();
}

std::unique_ptr<znHtmlPageWriter> znHtmlPageWriter::Install(
    std::unique_ptr<znHtmlPageWriter> writer) {
  // Taking the old writer out first keeps it alive; a caller that ignores the result destroys it.
  std::unique_ptr<znHtmlPageWriter> previous = std::move(znHtmlPageWriterFile::Installed());
  znHtmlPageWriterFile::Installed() = std::move(writer);
  return previous;
}
