#pragma once

// An array of plain numbers that starts as zeros without writing them: a large one comes from the
// system as untouched zero pages, so the matcher's memory for a long text costs only the places
// an attempt visits, not megabytes of zeros written before the first attempt.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace mizwar {

template <typename T> class ZeroedArray {
    static_assert(std::is_trivial_v<T>);

public:
    ZeroedArray() = default;
    ~ZeroedArray() { std::free(data_); }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;

    std::size_t size() const { return size_; }
    // Makes room for n elements, all zero; what the array held is dropped.
    void assignZeros(std::size_t n) {
        std::free(data_);
        data_ = static_cast<T*>(std::calloc(n, sizeof(T)));
        size_ = data_ ? n : 0;
        if (!data_ && n > 0)
            throw std::bad_alloc();
    }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace mizwar
