#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codec/Bytes.h"
#include "platform/codec/ErrorOr.h"
#include "platform/codec/Zlib.h"

namespace platform {

// A growable byte buffer with a read/write position, after the runtime's
// ByteArray: socket packets and saved records are read and written with it.
//
// Byte order is big-endian by default, as on the original runtime, and can be
// switched with setEndian(); it applies to every multi-byte number and to the
// 16-bit length in front of readUTF/writeUTF.
//
// Reading past the end never throws and never reads outside the buffer. A read
// that does not fit in bytesAvailable() returns zero (or an empty text or
// buffer), leaves the position where it was and sets a sticky failure flag:
// ok() turns false and error() says which read failed, until clearError() or
// clear(). So a packet can be parsed with a run of reads and checked once at
// the end. Reads that do fit go on working while the flag is set.
//
// Writes go at the position, overwrite what is there and grow the buffer as
// needed (a gap after a position set beyond the end is filled with zeros).
// The only writes that fail, setting the same flag, are those that would take
// the buffer past kMaxLength, writeUTF of a text over 65535 bytes and
// writeBytes with a range outside its source.
class ByteArray {
 public:
  enum class Endian { Big, Little };
  static constexpr size_t kMaxLength = size_t{1} << 30;

  ByteArray() = default;
  explicit ByteArray(Bytes bytes) : bytes_(std::move(bytes)) {}
  ByteArray(const uint8_t* data, size_t size) : bytes_(data, data + size) {}

  size_t length() const { return bytes_.size(); }
  // Grows with zeros or cuts; a position past the new end moves to the end.
  void setLength(size_t length);
  size_t position() const { return position_; }
  // May be set past the end: reads there fail, the next write fills the gap.
  void setPosition(size_t position) { position_ = position; }
  size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
  Endian endian() const { return endian_; }
  void setEndian(Endian endian) { endian_ = endian; }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void clearError() { error_.clear(); }

  // Empties the buffer, moves to 0 and clears the failure flag; keeps the endian.
  void clear();

  const Bytes& bytes() const { return bytes_; }
  const uint8_t* data() const { return bytes_.data(); }
  // The byte at index, 0 when outside the buffer.
  uint8_t at(size_t index) const { return index < bytes_.size() ? bytes_[index] : 0; }

  bool readBoolean();
  int8_t readByte();
  uint8_t readUnsignedByte();
  int16_t readShort();
  uint16_t readUnsignedShort();
  int32_t readInt();
  uint32_t readUnsignedInt();
  float readFloat();
  double readDouble();
  // length bytes as UTF-8 text. Each malformed sequence becomes one U+FFFD, so the
  // text is always valid UTF-8 (the JSON layer refuses anything else).
  std::string readUTFBytes(size_t length);
  // A 16-bit length and that many bytes of UTF-8; fails as a whole (position
  // back before the length) when the text is cut short.
  std::string readUTF();
  Bytes readBytes(size_t length);
  // Like the runtime's readBytes: length 0 means everything available; the
  // bytes land in target at offset, growing it as needed.
  void readBytes(ByteArray& target, size_t offset = 0, size_t length = 0);

  void writeBoolean(bool value);
  // The low 8, 16 or 32 bits of value, as the runtime's int arguments.
  void writeByte(int32_t value);
  void writeShort(int32_t value);
  void writeInt(int32_t value);
  void writeUnsignedInt(uint32_t value);
  void writeFloat(float value);
  void writeDouble(double value);
  void writeUTFBytes(std::string_view text);
  void writeUTF(std::string_view text);
  void writeBytes(const uint8_t* data, size_t size);
  void writeBytes(const Bytes& data) { writeBytes(data.data(), data.size()); }
  // length 0 means from offset to the end of source. source may be *this.
  void writeBytes(const ByteArray& source, size_t offset = 0, size_t length = 0);

  // zlib format in place. compress leaves the position at the end and
  // uncompress at 0, as the runtime did. A failed uncompress (corrupt data,
  // output over maxOutput) leaves the buffer untouched and returns the reason;
  // it does not set the read failure flag.
  ErrorOr<void> compress();
  ErrorOr<void> uncompress(size_t maxOutput = Zlib::kDefaultMaxOutput);
  // The same with raw deflate data.
  ErrorOr<void> deflate();
  ErrorOr<void> inflate(size_t maxOutput = Zlib::kDefaultMaxOutput);

  // The whole buffer as UTF-8 text (a leading byte order mark skipped),
  // whatever the position.
  std::string toString() const;

 private:
  // Checks that size bytes can be read; sets the flag and returns false if not.
  bool canRead(size_t size, const char* what);
  // Makes room for size bytes at the position; false (flag set) past kMaxLength.
  bool makeRoom(size_t size, const char* what);
  void fail(std::string message);
  uint64_t readNumber(size_t size, const char* what);
  void writeNumber(uint64_t value, size_t size, const char* what);
  ErrorOr<void> replaceWith(ErrorOr<Bytes> result, bool positionAtEnd);

  Bytes bytes_;
  size_t position_ = 0;
  Endian endian_ = Endian::Big;
  std::string error_;
};

}  // namespace platform
