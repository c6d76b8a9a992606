// The round trip of a figure through the item writer and reader, for tests: written, read into
// fresh documents and written again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocReadReport.h"
#include "fileformat/znDocXmlParser.h"

namespace round_trip {

// A fresh document with its windowless view.
struct Document {
  Document() { document.GetEngine(); }
  znDoc document;
  TestView view{document};
};

// Reads the bytes into the document; the reader's dropped counts come back.
inline std::map<std::wstring, int> Read(znDoc& document, const std::string& bytes,
                                        int mode = znDocXmlParser::kLoad) {
  znDocXmlParser reader(&document, mode);
  EXPECT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size())) << reader.GetStatus();
  return reader.GetDroppedCounts();
}

inline std::map<std::wstring, int> ReadText(znDoc& document, const std::wstring& text) {
  return Read(document, TextToUtf16(text));
}

// The numbers of a text, and the text with each number replaced by "#".
inline std::wstring Skeleton(const std::wstring& text, std::vector<double>& numbers) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size();) {
    const wchar_t c = text[i];
    const bool starts = (c >= L'0' && c <= L'9') || (c == L'-' && i + 1 < text.size() &&
                                                     text[i + 1] >= L'0' && text[i + 1] <= L'9');
    if (!starts) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && ((text[end] >= L'0' && text[end] <= L'9') || text[end] == L'.'))
      ++end;
    numbers.push_back(std::stod(text.substr(i, end - i)));
    out.push_back(L'#');
    i = end;
  }
  return out;
}

// Writes the figure, reads it into a fresh document and writes twice more: nothing dropped, the
// second and third writes identical, the first differing only in numbers within 1e-12 of the
// extent. The second write's text comes back.
inline std::wstring ExpectRoundTrip(znDoc& made, double extent) {
  const std::string first = WriteItemsBytes(&made);
  Document second;
  const auto droppedSecond = Read(second.document, first);
  EXPECT_TRUE(droppedSecond.empty()) << droppedSecond.begin()->first;
  const std::string secondText = WriteItemsBytes(&second.document);
  Document third;
  EXPECT_TRUE(Read(third.document, secondText).empty());
  const std::string thirdText = WriteItemsBytes(&third.document);
  EXPECT_EQ(Utf16ToText(secondText), Utf16ToText(thirdText));
  std::vector<double> a, b;
  const std::wstring skeletonA = Skeleton(Utf16ToText(first), a);
  const std::wstring skeletonB = Skeleton(Utf16ToText(secondText), b);
  EXPECT_EQ(skeletonA, skeletonB);
  if (std::getenv("ROUND_TRIP_DUMP"))
    std::wcerr << Utf16ToText(first) << L"\n----\n" << Utf16ToText(secondText) << L"\n";
  if (a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-12 * extent) << i;
  }
  return Utf16ToText(secondText);
}

// The figure saved as a whole file, whose sections follow the items, and opened: the opened
// figure, saved again, writes the same file, and nothing was dropped.
inline void ExpectFileRoundTrip(znDoc& made) {
  const std::vector<std::uint8_t> file = znDocIO::WriteText(made, znDocIO::kFileVariant, true);
  Document opened;
  znDocReadReport report;
  EXPECT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size(), &report))
      << report.reason;
  EXPECT_TRUE(report.dropped.empty());
  const std::vector<std::uint8_t> again =
      znDocIO::WriteText(opened.document, znDocIO::kFileVariant, true);
  EXPECT_EQ(Utf16ToText(std::string(again.begin(), again.end())),
            Utf16ToText(std::string(file.begin(), file.end())));
}

// The figure saved as a whole file, opened and saved, opened and saved again: nothing is
// dropped and the last two files are the same bytes (saving what was opened reaches a fixed
// point after one round). The second file's text comes back.
inline std::wstring ExpectFileFixedPoint(znDoc& made) {
  std::vector<std::uint8_t> file = znDocIO::WriteText(made, znDocIO::kFileVariant, true);
  std::vector<std::wstring> texts;
  for (int round = 0; round < 2; ++round) {
    Document opened;
    znDocReadReport report;
    EXPECT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size(), &report))
        << report.reason;
    EXPECT_TRUE(report.dropped.empty()) << report.dropped.begin()->first;
    file = znDocIO::WriteText(opened.document, znDocIO::kFileVariant, true);
    texts.push_back(Utf16ToText(std::string(file.begin(), file.end())));
  }
  EXPECT_EQ(texts[0], texts[1]);
  return texts[0];
}

}  // namespace round_trip
