/*
 * Replaces files through a uniquely named temporary file beside the target, which is flushed and
 * then renamed over it, and clears such temporary files left by processes that no longer run.
 * Temporary names follow NAME.tmp-PID-N, built from the process id and a counter shared by all
 * calls in the process. temporaryFileOwner parses that pattern back and processRuns checks its
 * owner, so removeLeftoverTemporaryFiles spares files that a live writer may still be using.
 */
#include "base/atomic_write.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace mizwar {

namespace {

// Loops because write may take only part of the bytes; an interrupted call is retried, and any
// other error fails.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is ignored.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The process id in a temporary file's name "NAME.tmp-PID-N", or 0 when the name is not one.
pid_t temporaryFileOwner(const std::string& name) {
    // rfind takes the last ".tmp-", and mark 0 is refused because a name must come before it; for
    // "a.ini.tmp-123-4" rest is "123-4" and the owner is 123.
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0)
        return 0;
    const std::string rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    // dash > 9 limits the pid to nine digits, which keeps stol and the pid_t cast within range.
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() || dash > 9)
        return 0;
    const auto allDigits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!allDigits(std::string_view(rest).substr(0, dash)) ||
        !allDigits(std::string_view(rest).substr(dash + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

bool processRuns(pid_t pid) {
    // EPERM means the process exists but cannot be signalled by this one, so it still counts as
    // running.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = path;
    // A link is resolved so that the rename replaces the file it points to, not the link itself.
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            return false;
    }
    // Keep the permissions of the file being replaced; a new file gets the usual 0666 - umask.
    mode_t mode = 0666;
    struct stat old {};
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld) {
        if (!S_ISREG(old.st_mode))
            return false; // never replace a folder or a device with a file
        mode = old.st_mode & 07777;
    }

    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.parent_path();
    fs::path temporary;
    int fd = -1;
    // O_EXCL makes an attempt fail on a name already taken; only EEXIST moves on to the next
    // counter value, for up to 100 tries.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes);
    if (ok && hadOld)
        ok = ::fchmod(fd, mode) == 0;
    if (ok)
        ok = ::fsync(fd) == 0;
    // close runs whatever happened before it, and a failed close also fails the write, since close
    // can report delayed write errors.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    // On any failure the temporary file is removed and the old file stays as it was.
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

std::vector<std::string> removeLeftoverTemporaryFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Collected first: removing entries while the folder is being listed may skip others.
    std::vector<fs::path> leftovers;
    std::error_code ec;
    // A listing error ends the loop, and the files collected so far are still removed.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = temporaryFileOwner(it->path().filename().string());
        std::error_code typeError;
        // symlink_status keeps links and folders with a matching name from being removed; only
        // regular files go.
        if (owner > 0 && it->symlink_status(typeError).type() == fs::file_type::regular &&
            !processRuns(owner))
            leftovers.push_back(it->path());
    }
    std::vector<std::string> removed;
    for (const fs::path& file : leftovers)
        if (std::error_code removeError; fs::remove(file, removeError))
            removed.push_back(file.filename().string());
    return removed;
}

} // namespace mizwar
