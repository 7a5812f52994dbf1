#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace platform {
class BitmapData;
}

namespace testsupport {

struct ImageDiff {
  bool sameSize = false;
  int outliers = 0;       // pixels with a channel beyond the tolerance
  int maxDelta = 0;       // largest channel difference seen
  std::string message;
};

// Compares two pictures channel by channel.
ImageDiff compareImages(const platform::BitmapData& actual, const platform::BitmapData& expected, int tolerance);

// Compares a picture with a reference PNG under tests/fixtures. When the
// reference is missing, or CARD_UPDATE_REFERENCES=1 is set, the picture is
// written as the new reference (the test then reports it). A copy of a
// mismatching picture is left next to the test's temporary folder.
::testing::AssertionResult matchesReference(const platform::BitmapData& actual, const std::string& referenceName,
                                            int tolerance, int allowedOutliers);

}  // namespace testsupport
