// Reading untrusted figure bytes: every damaged, cut, padded or oversized stream is refused with
// its reason, and whole streams of either header come back byte for byte.
#include "fileformat/znDocInflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDocInflater_test {

using Bytes = std::vector<std::uint8_t>;

// windowBits 15 for a zlib header, 31 for a gzip one.
Bytes Deflate(const Bytes& text, int windowBits, int level = Z_DEFAULT_COMPRESSION) {
  // The zeroed struct leaves zlib's allocator hooks null, which deflateInit2 reads as a request
  // for its default ones; they must be set before that call.
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound is asked after the init because its answer depends on the chosen settings. With
  // that much room a single Z_FINISH call completes the stream, so anything but Z_STREAM_END is a
  // failure.
  Bytes out(deflateBound(&z, text.size()));
  z.next_in = const_cast<Bytef*>(text.data());
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  // Drops the unused tail of the bound-sized buffer. The damage cases count offsets back from the
  // end, so the last byte has to be the last byte of the trailer.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// Text with a fixed seed, so each run packs the same bytes. The literal has 13 characters, and the
// remainder 0 to 12 never reaches its closing null.
Bytes SampleText(std::size_t size) {
  std::mt19937 random(7);
  Bytes text(size);
  for (auto& byte : text) byte = static_cast<std::uint8_t>("<zn a=\"01\"/>\n"[random() % 13]);
  return text;
}

// 1 MiB, 1048576 bytes: above the 300000 bytes of the largest whole sample and far below the 300
// MiB stream, so only the cap tests meet it.
constexpr std::size_t kInflaterCap = std::size_t{1} << 20;

TEST(DocInflater, WholeStreamsOfEitherHeaderComeBackAsTheyWere) {
  const Bytes text = SampleText(300000);
  for (int windowBits : {15, 31}) {
    const Bytes packed = Deflate(text, windowBits);
    Bytes out;
    std::wstring reason;
    ASSERT_TRUE(znDocInflater::Inflate(packed.data(), packed.size(), kInflaterCap, out, reason))
        << windowBits;
    EXPECT_EQ(out, text);
    EXPECT_TRUE(reason.empty());
  }
}

TEST(DocInflater, DamagedStreamsAreRefusedWithTheirReasons) {
  const Bytes text = SampleText(50000);
  const Bytes zlib = Deflate(text, 15);
  const Bytes gzip = Deflate(text, 31);
  // Both helpers take their bytes by value, so one packed stream serves many cases and stays
  // whole.
  const auto cut = [](Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
  };
  const auto flip = [](Bytes bytes, std::size_t at) {
    // Exclusive or with one set bit always changes the byte, whatever it held.
    bytes[at] ^= 0x10;
    return bytes;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    std::wstring reason;
  };
  // Offsets follow the trailers. A zlib stream ends in a 4-byte checksum, so cutting 4 leaves
  // complete data with no checksum at all. A gzip stream ends in a 4-byte CRC-32 and then a 4-byte
  // size: size() - 6 falls in the first, size() - 2 in the second.
  const std::vector<Case> cases = {
      {"empty", {}, L"truncated"},
      {"inside the header", cut(zlib, 1), L"truncated"},
      {"inside the data", cut(zlib, zlib.size() / 2), L"truncated"},
      {"inside the checksum", cut(zlib, zlib.size() - 2), L"truncated"},
      {"before the checksum", cut(zlib, zlib.size() - 4), L"truncated"},
      {"gzip inside the trailer", cut(gzip, gzip.size() - 3), L"truncated"},
      {"checksum bit", flip(zlib, zlib.size() - 1), L"checksum mismatch"},
      {"gzip CRC-32", flip(gzip, gzip.size() - 6), L"checksum mismatch"},
      {"gzip size", flip(gzip, gzip.size() - 2), L"size mismatch"},
      {"not compressed", Bytes{'<', 0, 'z', 0, 'n', 0}, L"not a zlib or gzip stream"},
      // A header asking for a preset dictionary: inflate would wait for it for ever.
      {"preset dictionary", Bytes{0x78, 0x3f, 0x3f, 0x01, 0, 0, 0}, L"not a zlib or gzip stream"},
      {"preset dictionary, input ending at its id", Bytes{0x78, 0x3f, 0x3f, 0x01, 0, 0},
       L"not a zlib or gzip stream"},
  };
  for (const Case& c : cases) {
    // Starts filled so that the check for an empty result proves a refusal clears what the caller
    // passed in.
    Bytes out{1, 2, 3};
    std::wstring reason;
    EXPECT_FALSE(znDocInflater::Inflate(c.bytes.data(), c.bytes.size(), kInflaterCap, out, reason))
        << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
  // A flipped bit inside the data: the stream is damaged or its checksum no longer matches.
  Bytes out;
  std::wstring reason;
  // Only a refusal with some reason is expected here, since the changed bit may break the coding
  // or merely decode to other bytes that fail the checksum.
  const Bytes damaged = flip(zlib, zlib.size() / 2);
  EXPECT_FALSE(znDocInflater::Inflate(damaged.data(), damaged.size(), kInflaterCap, out, reason));
  EXPECT_FALSE(reason.empty());
  // Whatever follows a complete stream, even a second stream, is refused.
  for (const Bytes& tail : {Bytes{0}, gzip}) {
    // A fresh copy for each tail, so the second round appends to one whole stream and not to the
    // already padded one.
    Bytes padded = gzip;
    padded.insert(padded.end(), tail.begin(), tail.end());
    EXPECT_FALSE(znDocInflater::Inflate(padded.data(), padded.size(), kInflaterCap, out, reason));
    EXPECT_EQ(reason, L"data after the compressed stream");
  }
}

TEST(DocInflater, AStreamInflatingPastTheCapStopsThereSoon) {
  // 300 MiB of zeros, compressed in pieces so the test never holds them.
  z_stream z{};
  ASSERT_EQ(deflateInit(&z, Z_BEST_SPEED), Z_OK);
  const Bytes zeros(std::size_t{1} << 20, 0);
  Bytes packed;
  Bytes block(std::size_t{1} << 16);
  // Only piece 299, the last, finishes the stream; the earlier ones let zlib hold back output
  // until it has more input.
  for (int piece = 0; piece < 300; ++piece) {
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    const int flush = piece == 299 ? Z_FINISH : Z_NO_FLUSH;
    // A full block means more output may be waiting, so deflate is called again until it leaves
    // room. Only then has it taken the whole piece, and next_in can be set anew.
    do {
      z.next_out = block.data();
      z.avail_out = static_cast<uInt>(block.size());
      deflate(&z, flush);
      packed.insert(packed.end(), block.data(), block.data() + (block.size() - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  Bytes out;
  std::wstring reason;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(znDocInflater::Inflate(packed.data(), packed.size(), kInflaterCap, out, reason));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(reason, L"larger than 1 MiB when inflated");
  EXPECT_EQ(znDocInflater::TooLargeReason(std::size_t{256} << 20),
            L"larger than 256 MiB when inflated");
  // A plain file above the cap is refused unread.
  TemporaryFolder folder;
  // One byte past the cap, the smallest size that must be refused.
  folder.Write("big.xml", std::string(kInflaterCap + 1, ' '));
  EXPECT_FALSE(znDocInflater::ReadFile(folder.File("big.xml"), false, kInflaterCap, out, reason));
  EXPECT_EQ(reason, L"larger than 1 MiB when inflated");
}

}  // namespace znDocInflater_test
