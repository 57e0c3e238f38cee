#include "base/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace mizwar {

namespace {

// Closes the descriptor whatever way the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

FileBytes readOpened(int fd, std::size_t maxBytes) {
    // The type is checked on the open file itself, so that nothing can be swapped in between.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {FileReadState::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {FileReadState::NotAFile, {}};
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return {FileReadState::TooLarge, {}};
    // A file may grow while it is read: one byte more than allowed tells.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes)
                return {FileReadState::TooLarge, {}};
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return {FileReadState::Unreadable, {}};
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return {FileReadState::Read, std::move(bytes)};
}

} // namespace

FileBytes readBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
    if (path.empty())
        return {FileReadState::Missing, {}};
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of waiting for one.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {FileReadState::Missing, {}};
        // ENXIO: a socket, or a pipe that cannot be opened; neither is a file.
        return {errno == ENXIO ? FileReadState::NotAFile : FileReadState::Unreadable, {}};
    }
    try {
        return readOpened(file.fd, maxBytes);
    } catch (const std::bad_alloc&) {
        return {FileReadState::TooLarge, {}};
    }
}

} // namespace mizwar
