#pragma once
#include <cstddef>
#include <string>

#include "platform/codec/ErrorOr.h"

namespace platform {

// Reads the whole of a file named on the command line (a settings file, a
// script). Only a regular file is read: a folder, a device or a pipe is a
// clear error rather than an empty text (and a pipe never blocks the
// start), and so is a file beyond maxBytes.
ErrorOr<std::string> readRegularFile(const std::string& path, size_t maxBytes = 16u << 20);

}  // namespace platform
