// The animated GIF encoder: one palette per frame, looping as the header says.
#include "toolkit/wxAnimationGIFEncoder.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>
#include <wx/image.h>

#include <cmath>
#include <vector>

#include "toolkit/OctreeQuantizer.h"

// Writes an animated GIF through giflib, one AddFrame call per picture. The file is opened here,
// but its header waits for the first frame, whose size becomes the size of the whole animation.
// The loop count is therefore read once, at that first frame, while the delay is read again for
// each frame. If opening fails, gif_ stays null and AddFrame refuses every image. The destructor
// completes the file.
wxAnimationGIFEncoder::wxAnimationGIFEncoder(const wxString& fileName) {
  const int fd = ::open(fileName.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  int error = 0;
  gif_ = EGifOpenFileHandle(fd, &error);
  if (!gif_) {
    ::close(fd);
    return;
  }
  // Selects GIF89a, the version that defines the loop and frame delay extensions written later.
  EGifSetGifVersion(gif_, true);
}

wxAnimationGIFEncoder::~wxAnimationGIFEncoder() {
  if (!gif_) return;
  int error = 0;
  // Writes the GIF trailer and closes the descriptor that giflib took over in the constructor.
  EGifCloseFile(gif_, &error);
}

int wxAnimationGIFEncoder::DelayFor(double fps) {
  // Written as a negation so that NaN is caught along with zero and negative rates.
  if (!(fps > 0)) return 6;
  // Rounds to the nearest hundredth: 12 fps gives 8.33, so 8. At 30 fps the result is 3, which the
  // next line raises to 6, so the real rate is about 16.7 fps. The upper bound is what two bytes
  // can hold.
  const double d = std::floor(100 / fps + 0.5);
  return d <= 5 ? 6 : (d > 65535 ? 65535 : static_cast<int>(d));
}

double wxAnimationGIFEncoder::ActualFrameRate(double fps) const {
  return 100.0 / DelayFor(fps);
}

void wxAnimationGIFEncoder::SetFrameRate(double fps) {
  delay = DelayFor(fps);
}

bool wxAnimationGIFEncoder::WriteHeader(int width, int height) {
  // No global palette is given, because each frame brings its own.
  if (EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_ERROR) return false;
  // The count goes low byte first: 300 becomes 44, 1.
  GifByteType loop[] = {1, static_cast<GifByteType>(loopCount & 0xFF),
                        static_cast<GifByteType>((loopCount >> 8) & 0xFF)};
  char application[] = "NETSCAPE2.0";
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 11, application) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 3, loop) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif_) == GIF_ERROR)
    return false;
  headerWritten_ = true;
  width_ = width;
  height_ = height;
  return true;
}

bool wxAnimationGIFEncoder::AddFrame(const wxImage& image) {
  if (!gif_ || !image.IsOk() || !image.GetData()) return false;
  const int w = image.GetWidth(), h = image.GetHeight();
  if (w <= 0 || h <= 0 || w > 65535 || h > 65535) return false;
  if (!headerWritten_) {
    if (!WriteHeader(w, h)) return false;
  } else if (w != width_ || h != height_) {
    return false;
  }
  // Disposal 1 (leave the frame in place), no transparency.
  GifByteType control[] = {4, static_cast<GifByteType>(delay & 0xFF),
                           static_cast<GifByteType>((delay >> 8) & 0xFF), 255};
  // The delay applies to the image that follows, so this block has to precede the image
  // descriptor.
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR) return false;

  const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  OctreeQuantizer::Result q = OctreeQuantizer::Quantize(image.GetData(), pixels);
  // GIF palettes hold a power of two entries: 5 colours get a table of 8, the spare ones black,
  // and a single colour gets 2.
  int tableSize = 2;
  while (tableSize < static_cast<int>(q.colours.size())) tableSize *= 2;
  std::vector<GifColorType> table(tableSize, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < q.colours.size(); ++i)
    table[i] = GifColorType{q.colours[i].red, q.colours[i].green, q.colours[i].blue};
  ColorMapObject* map = GifMakeMapObject(tableSize, table.data());
  if (!map) return false;
  const bool described = EGifPutImageDesc(gif_, 0, 0, w, h, false, map) != GIF_ERROR;
  // giflib keeps its own copy of the map, so this one is freed whether or not the descriptor was
  // written.
  GifFreeMapObject(map);
  if (!described) return false;
  for (int y = 0; y < h; ++y)
    if (EGifPutLine(gif_, q.indexes.data() + static_cast<std::size_t>(y) * w, w) == GIF_ERROR)
      return false;
  return true;
}
