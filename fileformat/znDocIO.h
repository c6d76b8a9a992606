// The figure document as one text: written for files, undo snapshots and clipboard copies, and
// read back from files, snapshots and pastes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/stream.h>
#include <wx/string.h>

#include "fileformat/znDocReadReport.h"

class znDoc;
class znDocClipboardData;
class znDocItemWriter;
class znDocSnapshotBuffer;
class znExportVariableSettings;
class znVariable;
class znFunctionVariable;
class wxXmlOutputStream;

class znDocIO {
 public:
  static constexpr int kVersionMajor = 3;
  static constexpr int kVersionMinor = 3;
  static constexpr int kVersionBuild = 7;

  // What goes into a text: the three writing variants.
  struct Variant {
    bool selectionOnly = false;
    bool settings = false;
    bool save = false;
    bool viewStates = false;
  };
  static constexpr Variant kFileVariant{false, true, true, true};
  static constexpr Variant kSnapshotVariant{false, false, false, true};
  static constexpr Variant kClipboardVariant{true, false, false, false};

  class ResolveFileAngleModeDialog;
  // Before a load: reads only the angle mode the file records and, when it is not the program's,
  // asks which to keep. sameMode (true from the caller) ends false when the program keeps a mode
  // other than the file's. False when the file could not be scanned, which stops the open.
  static bool CheckFileAngleMode(znDoc& document, const std::filesystem::path& path,
                                 bool compressed, bool& sameMode);
  // The same, handing the bytes it read (inflated, under the loader's cap) to `read` for the
  // load, so that the file is read once. With the c switch a compressed figure's text is also
  // written beside it (WritePlainCopy).
  static bool CheckFileAngleMode(znDoc& document, const std::filesystem::path& path,
                                 bool compressed, bool& sameMode, std::vector<std::uint8_t>* read);
  // The figure's text, as read from it, to the file named like it with ".xml" appended. A file
  // there already is replaced, whole, only when the user agrees; false when nothing was written.
  static bool WritePlainCopy(const std::filesystem::path& figure,
                             const std::vector<std::uint8_t>& text);
  // The plain copy's name: the figure's with ".xml" appended.
  static std::filesystem::path PlainCopyPath(const std::filesystem::path& figure);

  // A name is plain text only when its extension is "xml" in any letter case.
  static bool IsCompressedFileName(const wxString& name);

  // The root element and everything inside it, through a writer that has written the
  // declaration.
  static bool WriteDocument(znDoc& document, wxXmlOutputStream& out, bool selectionOnly,
                            bool settings, bool save, bool viewStates);
  // The whole UTF-16LE text of a variant, with the byte-order mark when asked.
  static std::vector<std::uint8_t> WriteText(znDoc& document, const Variant& variant, bool bom);

  // The file's bytes to a stream: zlib over the text, or the text itself, which only the x
  // switch allows (without it, false before anything is written). False when a write failed.
  static bool SaveFile(znDoc& document, wxOutputStream& out, bool compressed);
  // Lets tests put a failing layer between the writer and the file.
  using OutputFilter = std::function<std::unique_ptr<wxOutputStream>(wxOutputStream& file)>;
  // Saves to the path as a whole or not at all: the old file stays byte for byte unless the new
  // one was written, synced and renamed over it. The reason is set on failure.
  static bool SaveFile(znDoc& document, const std::filesystem::path& path, bool compressed,
                       std::wstring* reason = nullptr, const OutputFilter& filter = {});

  // Reads a figure file into the document: bounded, refused with its reason when damaged. The
  // title becomes the file name without its folder.
  static bool LoadFile(znDoc& document, const std::filesystem::path& path, bool compressed,
                       znDocReadReport* report = nullptr);
  // The same with the file's bytes already read (and inflated) from the path.
  static bool LoadFileBytes(znDoc& document, const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& bytes,
                            znDocReadReport* report = nullptr);
  // Reads a text already in memory (a decompressed file) the way LoadFile reads a file.
  static bool LoadBytes(znDoc& document, const void* bytes, std::size_t count,
                        znDocReadReport* report = nullptr);

  // The undo snapshot: the text without byte-order mark into the command's buffer, then the
  // command compresses it. False when the buffer could not be had.
  static bool WriteSnapshot(znDoc& document, znDocSnapshotBuffer& command);
  // Back into a document the caller has cleared; false for missing bytes or a failed read.
  static bool ReadSnapshot(znDoc& document, znDocSnapshotBuffer& command,
                           znDocReadReport* report = nullptr);

  // The selection and what it needs as a fragment for the clipboard.
  static bool WriteClipboard(znDoc& document, znDocClipboardData& data);
  // Merges the clipboard's fragment into a document that holds objects (when allowed), or
  // reads it like a file into an empty one. The message says why it failed.
  static bool PasteData(znDoc& document, const znDocClipboardData& data, wxString& message,
                        bool allowPaste, znDocReadReport* report = nullptr);

  // The document-level sections.
  static void WriteVariables(znDoc& document, wxXmlOutputStream& out);
  // The selection form: only the variables the written items' objects use, in the engine's
  // symbol order, then the function variables they use.
  static void WriteUsedVariables(znDoc& document, wxXmlOutputStream& out, znDocItemWriter& items);
  static void WriteVariable(wxXmlOutputStream& out, const znVariable& variable);
  // The same with the name spelled into a text the caller keeps between records.
  static void WriteVariable(wxXmlOutputStream& out, const znVariable& variable, std::wstring& name);
  // Nothing when the record's value applies no defined function, or one the engine shaped.
  static void WriteFunctionVariable(wxXmlOutputStream& out, const znFunctionVariable& function);
  static void WriteSettings(wxXmlOutputStream& out);
  static void WritePageSettings(znDoc& document, wxXmlOutputStream& out);
  static void WriteAppletSettings(znDoc& document, wxXmlOutputStream& out);
  static void WriteHtmlSettings(znDoc& document, wxXmlOutputStream& out);
  static void WriteExportVariable(wxXmlOutputStream& out, const wchar_t* element,
                                  const znExportVariableSettings& record);
  // "once", "continuous", "once_pingpong", "continuous_pingpong"; empty for any other mode.
  static const wchar_t* AnimationModeName(int mode);
};
