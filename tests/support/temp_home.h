#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace mizwar::testing {

// A fresh temporary folder for one test, with MIZWAR_HOME pointing at "<folder>/home" (not yet
// created) while the test runs. The real home folder is never touched; the folder is removed and
// MIZWAR_HOME restored afterwards.
class TempHome {
public:
    TempHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mizwar-test-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        base_ = pattern;
        if (const char* old = std::getenv("MIZWAR_HOME"))
            previous_ = old;
        ::setenv("MIZWAR_HOME", home().c_str(), 1);
    }
    ~TempHome() {
        if (previous_)
            ::setenv("MIZWAR_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("MIZWAR_HOME");
        std::error_code ec;
        std::filesystem::permissions(base_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(base_, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& base() const { return base_; }
    std::filesystem::path home() const { return base_ / "home"; }

private:
    std::filesystem::path base_;
    std::optional<std::string> previous_;
};

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace mizwar::testing
