/*
 * Measures how far two pictures differ and turns that into a test result against a stored PNG.
 * matchesReference() either writes the reference and fails, or decodes it, compares within the
 * limits given and leaves a copy of the actual picture on a mismatch.
 */
#include "support/ImageCompare.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/display/BitmapData.h"
#include "support/Fixtures.h"

namespace testsupport {

ImageDiff compareImages(const platform::BitmapData& a, const platform::BitmapData& e, int tolerance) {
  ImageDiff d;
  d.sameSize = a.width() == e.width() && a.height() == e.height();
  // The counters stay 0 for pictures of different size, so a caller must look at sameSize before
  // trusting them.
  if (!d.sameSize) {
    d.message = "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
                std::to_string(e.width()) + "x" + std::to_string(e.height());
    return d;
  }
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      uint32_t p = a.getPixel32(x, y), q = e.getPixel32(x, y);
      int worst = 0;
      // Takes the largest difference of the four bytes: 0xff102030 against 0xff122030 gives 2. A
      // tolerance of 2 accepts that, and a pixel counts once however many channels are off.
      for (int s = 0; s < 32; s += 8) worst = std::max(worst, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
      d.maxDelta = std::max(d.maxDelta, worst);
      if (worst > tolerance) ++d.outliers;
    }
  return d;
}

::testing::AssertionResult matchesReference(const platform::BitmapData& actual, const std::string& name,
                                            int tolerance, int allowedOutliers) {
  std::string path = fixturePath("reference/" + name);
  const char* update = std::getenv("CARD_UPDATE_REFERENCES");
  std::ifstream f(path, std::ios::binary);
  if (!f || (update && std::string(update) == "1")) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << actual.encodePng();
    // Fails even though the file was written, so a run that creates its own reference cannot pass.
    return ::testing::AssertionFailure() << "reference " << path << " was written; check it and run again";
  }
  std::stringstream ss;
  ss << f.rdbuf();
  auto expected = platform::BitmapData::decode(ss.str());
  if (!expected) return ::testing::AssertionFailure() << "reference " << path << " cannot be read";
  ImageDiff d = compareImages(actual, *expected, tolerance);
  if (d.sameSize && d.outliers <= allowedOutliers) return ::testing::AssertionSuccess();
  std::string copy = ::testing::TempDir() + "/actual-" + name;
  std::ofstream(copy, std::ios::binary) << actual.encodePng();
  return ::testing::AssertionFailure() << name << ": " << (d.sameSize ? "" : d.message) << " " << d.outliers
                                       << " pixels beyond tolerance " << tolerance << " (max delta " << d.maxDelta
                                       << "); picture left at " << copy;
}

}  // namespace testsupport
