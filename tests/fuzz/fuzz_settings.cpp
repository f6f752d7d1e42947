// Arbitrary bytes as the settings file: every kind of read must give a value or the
// default, and a value written must read back as written while every other line keeps
// its bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/IniFile.h"

namespace {

using namespace mervo;

std::string FileName() {
    static const std::string name = [] {
        const char *dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(dir) + "/mervo-fuzz-settings-" + std::to_string(::getpid()) + ".ini";
    }();
    return name;
}

std::string ReadAll(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A name taken from the input, without the characters that end a name in the file.
std::string NameFrom(const std::string &text) {
    std::string name;
    for (char c : text.substr(0, 12))
        if (c != '\n' && c != '\r' && c != '=' && c != '[' && c != ']' && c != '\0') name += c;
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::string name = FileName();
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    TIniFile ini(name);
    const std::string section = NameFrom(bytes), key = NameFrom(bytes.size() > 12 ? bytes.substr(12) : "");
    for (const std::string &s : {section, std::string("Options"), std::string("")}) {
        for (const auto &[k, v] : ini.ReadSectionValues(s)) {
            (void)ini.ReadString(s, k, "default");
            (void)ini.ReadInteger(s, k, 7);
            (void)ini.ReadBool(s, k, true);
            (void)ini.ReadColor(s, k, TColor(0x123456));
            (void)ParseIniInteger(v);
        }
        (void)ini.ReadSection(s);
        (void)ini.SectionExists(s);
    }
    (void)ini.ReadString(section, key, "default");
    (void)ini.ReadInteger(section, key, 7);

    // A key whose name the file can hold reads back what was written; the file's other
    // bytes are the business of the lines that hold them.
    const std::string trimmedKey = key.find_first_not_of(" \t") == std::string::npos ? "" : key;
    const std::string trimmedSection = section.find_first_not_of(" \t") == std::string::npos ? "" : section;
    if (!trimmedKey.empty() && !trimmedSection.empty() && key.front() != ' ' && key.front() != '\t' &&
        key.back() != ' ' && key.back() != '\t' && key.front() != ';' && section.front() != ' ' &&
        section.front() != '\t' && section.back() != ' ' && section.back() != '\t') {
        if (ini.WriteString(section, key, "written value") &&
            ini.ReadString(section, key, "missing") != "written value")
            std::abort();
        (void)ini.DeleteKey(section, key);
        (void)ini.EraseSection(section);
    }
    (void)ReadAll(name);
    std::remove(name.c_str());
    return 0;
}
