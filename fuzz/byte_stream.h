#pragma once
// The fuzzer's input read front to back, one byte at a time; zeros once it is used up.

#include <cstddef>
#include <cstdint>

class ByteStream {
  public:
    ByteStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return next_ >= size_; }
    uint8_t Next() { return Empty() ? 0 : data_[next_++]; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t next_ = 0;
};
