// libFuzzer target for the settings file: any bytes read as "ini.ini" must give settings without
// a crash, and what is written back must read back to the very same settings.

#include "base/ini_file.h"
#include "base/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mizwar::IniFile ini;
    ini.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const mizwar::Settings settings = mizwar::Settings::readFrom(ini);
    settings.writeAtExit(ini, size % 2 == 0, size % 3 == 0);
    settings.writeAll(ini);

    mizwar::IniFile back;
    if (!back.parse(ini.toBytes()))
        std::abort(); // a file this program wrote must read cleanly
    if (!(mizwar::Settings::readFrom(back) == settings))
        std::abort();
    return 0;
}
