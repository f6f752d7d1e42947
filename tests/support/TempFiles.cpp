/*
 * Creates and removes a test's temporary directory, swaps the MERVO_HOME environment variable for
 * a scope, and reads or writes whole files in binary mode so line endings stay as they are.
 */
#include "tests/support/TempFiles.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mervo::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mervo-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer with a unique suffix and creates the directory, so
    // the pattern string becomes the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    Path_ = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(Path_, ec);
}

ScopedMervoHome::ScopedMervoHome(const std::string &dir) {
    // Records whether the variable existed, so the destructor can unset it rather than leave it
    // set to a value.
    if (const char *old = getenv("MERVO_HOME")) {
        Had_ = true;
        Old_ = old;
    }
    setenv("MERVO_HOME", dir.c_str(), 1);
}

ScopedMervoHome::~ScopedMervoHome() {
    if (Had_)
        setenv("MERVO_HOME", Old_.c_str(), 1);
    else
        unsetenv("MERVO_HOME");
}

std::string ReadFileText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileText(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
}

}  // namespace mervo::test
