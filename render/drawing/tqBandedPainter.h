// A frame drawn once into one list of commands per horizontal band, rasterised band by band on a
// small pool of threads straight into the target's pixels while the drawing goes on.
#pragma once

#include <wx/colour.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

class wxDC;
class wxMemoryDC;
typedef struct _cairo_surface cairo_surface_t;
namespace tqBandedPainter_cpp {
class KeptPictures;
class PartStore;
class ToolkitInk;
struct BandPart;
}  // namespace tqBandedPainter_cpp

class tqBandedPainter {
 public:
  // The default band count: the processors this process may run on, at most kMaxBands. Past
  // eight bands a frame of the benchmark's gained no wall time: the drawing thread is then the
  // longer part, and each band strokes again the shapes that cross it.
  static constexpr int kMaxBands = 8;
  static int DefaultBandCount();

  // How many shapes the drawing hands over at a time: each band's thread rasterises one part
  // while the next is drawn, so that the frame takes about the longer of the two, not both.
  static constexpr int kShapesPerPart = 256;

  // `bands` below 1 takes the default. With more than one band each has a thread of the pool,
  // made here, once, waiting between frames. `shapesPerPart` 0 hands the frame over whole
  // when it is drawn.
  explicit tqBandedPainter(int bands = 0, int shapesPerPart = kShapesPerPart);
  ~tqBandedPainter();
  tqBandedPainter(const tqBandedPainter&) = delete;
  tqBandedPainter& operator=(const tqBandedPainter&) = delete;

  int GetBandCount() const { return bandCount_; }

  // With more than one band, lines, polylines, polygons and ellipses of plain colours go
  // straight into the bands' commands, as the toolkit would draw them; off, every shape goes
  // through the toolkit's graphics context into recordings (to compare the two).
  void SetDirectShapes(bool on) { directShapes_ = on; }

  // Fills the bitmap selected in `target` with `background` and draws `draw`'s shapes over it,
  // as the same calls on a graphics context over the bitmap would. The drawing runs on the
  // calling thread, into the bands' recordings (text is laid out there only); the pool shares
  // the rasterising. A frame that fills or strokes with a pattern of its own (hatches,
  // stipples) is drawn again directly instead. False, drawing nothing, when the bitmap is not
  // an image in memory of 24 or 32 bits.
  bool Paint(wxMemoryDC& target, const wxColour& background,
             const std::function<void(wxDC&)>& draw);

  // A part of the frame, in the order drawn: what each band replays of it. Whoever replays a
  // band's part frees what it holds and gives its buffers back to the store.
  struct Part {
    std::vector<tqBandedPainter_cpp::BandPart*> bands;
    // Of a frame that is drawn again directly: freed without being replayed, since the bands
    // would read a pattern the toolkit shares between them from several threads at once.
    bool dropped = false;
  };

  // The image surface under a memory context, or null.
  static cairo_surface_t* ImageSurfaceOf(wxMemoryDC& memory);

 private:
  struct Band {
    cairo_surface_t* recording = nullptr;  // its first recording, which holds the background
    int top = 0;
    int rows = 0;
    // Its rasterising's processor time, written by the thread that rasterises it.
    double seconds = 0;
  };

  // The bands' rows for this frame, `count` of them, each of about the same cost by the cost of
  // each row in the frames before (equal rows at first or after a change of height).
  void SplitRows(int height, int count);
  // Folds the frame's times into the cost of each row.
  void LearnCosts();
  // False, leaving the surface as it was, when the frame must be drawn directly.
  bool PaintInBands(cairo_surface_t* target, const wxColour& background,
                    const std::function<void(wxDC&)>& draw);
  // Replays band `index`'s part into the target's rows, over what is there; a frame's first
  // part opens with the recording of its background, which replaces what is there. Then frees
  // what the part holds, on the thread that replayed it.
  void Rasterise(int index, tqBandedPainter_cpp::BandPart* part, bool first);
  // Rasterises band `index` of the current frame part by part as the parts come, until the
  // frame is drawn and its last part replayed.
  void RasteriseParts(int index);
  // Gives the workers one more part of the current frame (under the lock).
  void HandOver(Part part);
  void WorkerLoop(std::stop_token stop, int index);

  int bandCount_ = 1;
  int shapesPerPart_ = kShapesPerPart;
  bool directShapes_ = true;
  // The current frame, written by Paint before the workers are woken.
  std::vector<Band> bands_;
  unsigned char* pixels_ = nullptr;
  int stride_ = 0;
  int width_ = 0;
  int format_ = 0;
  // The estimated rasterising cost of each row, from earlier frames of this height.
  std::vector<double> rowCosts_;
  // Each band's copies of the pictures painted, kept for the next frames.
  std::unique_ptr<tqBandedPainter_cpp::KeptPictures> kept_;
  // The bands' parts, kept for their buffers.
  std::unique_ptr<tqBandedPainter_cpp::PartStore> store_;
  // What the toolkit sets for each pen and brush, and its ellipses' paths, made at the first
  // frame and used by the drawing thread only.
  std::unique_ptr<tqBandedPainter_cpp::ToolkitInk> ink_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  unsigned frame_ = 0;
  int busy_ = 0;
  std::vector<Part> parts_;
  bool drawn_ = false;  // the current frame's last part is handed over
  std::condition_variable partReady_;
  // Last, so that the threads are stopped and joined before the state they wait on goes.
  std::vector<std::jthread> workers_;
};
