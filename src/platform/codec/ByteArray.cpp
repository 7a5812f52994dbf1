/*
 * Reads and writes binary records in one growable buffer. Numbers funnel through readNumber and
 * writeNumber, which check with canRead or makeRoom before touching memory and move the position
 * only on success. Text and raw blocks follow the same pattern, with text cleaned of malformed
 * UTF-8 when it is read, not when it is written. The compression calls replace the whole buffer
 * and report through their return value instead of the sticky error.
 */
#include "platform/codec/ByteArray.h"

#include <cstring>
#include <functional>

namespace platform {

namespace {

// Copies text, replacing each malformed UTF-8 sequence (bad lead or
// continuation byte, overlong form, surrogate, past U+10FFFF, cut short)
// with U+FFFD.
std::string validUtf8(const uint8_t* p, size_t n) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(n);
  size_t i = 0;
  while (i < n) {
    uint8_t b = p[i];
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    // need counts the continuation bytes and min is the smallest code point that deserves this
    // form. C0 80 decodes to 0, below 0x80, and is refused as overlong. A stray continuation byte
    // or a lead of F8 and up leaves need at 0 and is malformed at once.
    size_t need = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    if ((b & 0xE0) == 0xC0)
      need = 1, cp = b & 0x1F, min = 0x80;
    else if ((b & 0xF0) == 0xE0)
      need = 2, cp = b & 0x0F, min = 0x800;
    else if ((b & 0xF8) == 0xF0)
      need = 3, cp = b & 0x07, min = 0x10000;
    size_t j = i + 1;
    bool good = need > 0;
    // j stops on the byte that breaks the sequence, so that byte is looked at again as a new
    // start: E2 82 41 becomes one U+FFFD followed by "A".
    for (size_t k = 0; good && k < need; ++k, ++j) {
      if (j >= n || (p[j] & 0xC0) != 0x80)
        good = false;
      else
        cp = (cp << 6) | (p[j] & 0x3F);
    }
    if (good && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) good = false;
    if (good) {
      out.append(reinterpret_cast<const char*>(p + i), need + 1);
      i = j;
    } else {
      out += kReplacement;
      // Skip the lead byte and any continuation bytes that belonged to it.
      ++i;
      while (i < n && i < j && (p[i] & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

}  // namespace

void ByteArray::setLength(size_t length) {
  // A refused length leaves both the bytes and the position as they were.
  if (length > kMaxLength) {
    fail("length " + std::to_string(length) + " is over the limit");
    return;
  }
  bytes_.resize(length, 0);
  if (position_ > length) position_ = length;
}

void ByteArray::clear() {
  // Swapping with a temporary gives the memory back; bytes_.clear() would keep the capacity.
  Bytes().swap(bytes_);
  position_ = 0;
  error_.clear();
}

void ByteArray::fail(std::string message) {
  // The first failure is the interesting one; later ones usually follow from it.
  if (error_.empty()) error_ = std::move(message);
}

// Compares with what is left rather than adding size to the position, so a huge size cannot
// overflow the sum. It moves nothing itself; callers advance the position after their read.
bool ByteArray::canRead(size_t size, const char* what) {
  if (size <= bytesAvailable()) return true;
  fail(std::string(what) + " of " + std::to_string(size) + " bytes at position " + std::to_string(position_) +
       " passes the end (length " + std::to_string(bytes_.size()) + ")");
  return false;
}

bool ByteArray::makeRoom(size_t size, const char* what) {
  // The position is tested first because the subtraction would wrap if it were beyond the limit.
  // Past this check position_ + size is at most kMaxLength.
  if (position_ > kMaxLength || size > kMaxLength - position_) {
    fail(std::string(what) + " would take the buffer over its limit");
    return false;
  }
  // Resizing may move the storage, so writers take their pointer into bytes_ only after this call.
  if (position_ + size > bytes_.size()) bytes_.resize(position_ + size, 0);
  return true;
}

// Gathers size bytes (at most 8) from the most significant down. The bytes 01 02 give 258 in
// big-endian and 513 in little-endian order. A failed read gives 0, which only ok() can tell from
// a stored zero.
uint64_t ByteArray::readNumber(size_t size, const char* what) {
  if (!canRead(size, what)) return 0;
  uint64_t v = 0;
  const uint8_t* p = bytes_.data() + position_;
  for (size_t i = 0; i < size; ++i) {
    size_t k = endian_ == Endian::Big ? i : size - 1 - i;
    v = (v << 8) | p[k];
  }
  position_ += size;
  return v;
}

void ByteArray::writeNumber(uint64_t value, size_t size, const char* what) {
  if (!makeRoom(size, what)) return;
  uint8_t* p = bytes_.data() + position_;
  for (size_t i = 0; i < size; ++i) {
    // i counts from the least significant byte, so big-endian order fills from the back: 0x0102 in
    // two bytes puts 02 at p[1] first. Bits of value above size bytes are dropped.
    size_t k = endian_ == Endian::Big ? size - 1 - i : i;
    p[k] = static_cast<uint8_t>(value >> (8 * i));
  }
  position_ += size;
}

bool ByteArray::readBoolean() { return readNumber(1, "readBoolean") != 0; }
// Narrowing to the signed type of the same width restores the sign: the byte FF reads as -1 here
// and as 255 in readUnsignedByte.
int8_t ByteArray::readByte() { return static_cast<int8_t>(readNumber(1, "readByte")); }
uint8_t ByteArray::readUnsignedByte() { return static_cast<uint8_t>(readNumber(1, "readUnsignedByte")); }
int16_t ByteArray::readShort() { return static_cast<int16_t>(readNumber(2, "readShort")); }
uint16_t ByteArray::readUnsignedShort() { return static_cast<uint16_t>(readNumber(2, "readUnsignedShort")); }
int32_t ByteArray::readInt() { return static_cast<int32_t>(readNumber(4, "readInt")); }
uint32_t ByteArray::readUnsignedInt() { return static_cast<uint32_t>(readNumber(4, "readUnsignedInt")); }

float ByteArray::readFloat() {
  auto bits = static_cast<uint32_t>(readNumber(4, "readFloat"));
  float f;
  // Copies the bit pattern instead of converting the number. A failed read leaves all bits zero,
  // which is 0.0.
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

double ByteArray::readDouble() {
  uint64_t bits = readNumber(8, "readDouble");
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string ByteArray::readUTFBytes(size_t length) {
  if (!canRead(length, "readUTFBytes")) return {};
  std::string text = validUtf8(bytes_.data() + position_, length);
  // Advances by the bytes consumed, not by the size of the text, which differs when a malformed
  // sequence was replaced.
  position_ += length;
  return text;
}

std::string ByteArray::readUTF() {
  size_t start = position_;
  // Checked apart from the read, because a failed readUnsignedShort returns 0 and would pass for
  // an empty text.
  if (!canRead(2, "readUTF length")) return {};
  uint16_t length = readUnsignedShort();
  if (!canRead(length, "readUTF")) {
    position_ = start;
    return {};
  }
  return readUTFBytes(length);
}

Bytes ByteArray::readBytes(size_t length) {
  if (!canRead(length, "readBytes")) return {};
  Bytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
            bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
  position_ += length;
  return out;
}

void ByteArray::readBytes(ByteArray& target, size_t offset, size_t length) {
  if (length == 0) length = bytesAvailable();
  if (!canRead(length, "readBytes")) return;
  // Tested before anything is read, so a refusal leaves the position alone. The error is recorded
  // on this buffer, not on target.
  if (offset > kMaxLength || length > kMaxLength - offset) {
    fail("readBytes would take the target over its limit");
    return;
  }
  // Copy first: target may be this very buffer.
  Bytes chunk = readBytes(length);
  // target only ever grows here: its bytes after the copied range stay, and its position is not
  // moved unless it is this same buffer.
  if (target.bytes_.size() < offset + length) target.bytes_.resize(offset + length, 0);
  std::memcpy(target.bytes_.data() + offset, chunk.data(), chunk.size());
}

void ByteArray::writeBoolean(bool value) { writeNumber(value ? 1 : 0, 1, "writeBoolean"); }
// Negative values keep their two's complement bits and larger ones wrap: -1 writes FF, and 300
// (0x12C) writes 2C.
void ByteArray::writeByte(int32_t value) { writeNumber(static_cast<uint32_t>(value), 1, "writeByte"); }
void ByteArray::writeShort(int32_t value) { writeNumber(static_cast<uint32_t>(value), 2, "writeShort"); }
void ByteArray::writeInt(int32_t value) { writeNumber(static_cast<uint32_t>(value), 4, "writeInt"); }
void ByteArray::writeUnsignedInt(uint32_t value) { writeNumber(value, 4, "writeUnsignedInt"); }

void ByteArray::writeFloat(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  writeNumber(bits, 4, "writeFloat");
}

void ByteArray::writeDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  writeNumber(bits, 8, "writeDouble");
}

void ByteArray::writeBytes(const uint8_t* data, size_t size) {
  // An empty write does nothing at all, so it does not fill a gap before a position past the end
  // either.
  if (size == 0) return;
  // Bytes from this very buffer would move when it grows: copy them first.
  std::less<const uint8_t*> before;
  const uint8_t* begin = bytes_.data();
  // std::less orders pointers into unrelated storage too, which the built-in comparison does not
  // promise. The copy lies outside bytes_, so the call below does not come back into this branch.
  if (!bytes_.empty() && !before(data, begin) && before(data, begin + bytes_.size())) {
    Bytes copy(data, data + size);
    writeBytes(copy.data(), copy.size());
    return;
  }
  if (!makeRoom(size, "writeBytes")) return;
  std::memcpy(bytes_.data() + position_, data, size);
  position_ += size;
}

void ByteArray::writeUTFBytes(std::string_view text) {
  writeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void ByteArray::writeUTF(std::string_view text) {
  if (text.size() > 0xFFFF) {
    fail("writeUTF text of " + std::to_string(text.size()) + " bytes is over 65535");
    return;
  }
  // Covers the length and the text together. Checking them one by one could leave a length in the
  // buffer with no text behind it.
  if (position_ > kMaxLength || text.size() + 2 > kMaxLength - position_) {
    fail("writeUTF would take the buffer over its limit");
    return;
  }
  // The length counts bytes, not characters: "é" is written as 00 02 C3 A9.
  writeNumber(text.size(), 2, "writeUTF");
  writeUTFBytes(text);
}

void ByteArray::writeBytes(const ByteArray& source, size_t offset, size_t length) {
  // Must come before the subtractions below, which would wrap for an offset past the end.
  if (offset > source.length()) {
    fail("writeBytes offset " + std::to_string(offset) + " is past the source length " +
         std::to_string(source.length()));
    return;
  }
  if (length == 0) length = source.length() - offset;
  if (length > source.length() - offset) {
    fail("writeBytes range " + std::to_string(offset) + "+" + std::to_string(length) + " is outside the source");
    return;
  }
  // When source is this buffer, the pointer overload notices the overlap and copies first.
  writeBytes(source.bytes_.data() + offset, length);
}

// The shared last step of the four compression calls. The result was built in a separate buffer,
// so a failure can return before bytes_ or the position has changed.
ErrorOr<void> ByteArray::replaceWith(ErrorOr<Bytes> result, bool positionAtEnd) {
  if (!result) return ErrorText{result.error()};
  bytes_ = std::move(result.value());
  position_ = positionAtEnd ? bytes_.size() : 0;
  return {};
}

ErrorOr<void> ByteArray::compress() { return replaceWith(Zlib::compress(bytes_), true); }
ErrorOr<void> ByteArray::uncompress(size_t maxOutput) {
  return replaceWith(Zlib::uncompress(bytes_, maxOutput), false);
}
ErrorOr<void> ByteArray::deflate() { return replaceWith(Zlib::deflateRaw(bytes_), true); }
ErrorOr<void> ByteArray::inflate(size_t maxOutput) { return replaceWith(Zlib::inflateRaw(bytes_, maxOutput), false); }

std::string ByteArray::toString() const {
  // The size test runs first, so a shorter buffer is not indexed. A buffer of just the mark gives
  // an empty text.
  size_t skip = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
  return validUtf8(bytes_.data() + skip, bytes_.size() - skip);
}

}  // namespace platform
