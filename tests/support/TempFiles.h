#pragma once
// Temporary directories, a scoped MERVO_HOME and whole-file reading and writing for
// tests; no Qt.
#include <string>

namespace mervo::test {

// A fresh empty directory under the system's temporary directory, removed by the
// destructor. Tests point MERVO_HOME at one so no test writes into the build.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // The directory, ending in "/".
    const std::string &Path() const { return Path_; }
    // Path() + name.
    std::string File(const std::string &name) const { return Path_ + name; }

  private:
    std::string Path_;
};

// Sets MERVO_HOME to a directory for its lifetime and restores the old value after.
class ScopedMervoHome {
  public:
    explicit ScopedMervoHome(const std::string &dir);
    ~ScopedMervoHome();
    ScopedMervoHome(const ScopedMervoHome &) = delete;
    ScopedMervoHome &operator=(const ScopedMervoHome &) = delete;

  private:
    bool Had_ = false;
    std::string Old_;
};

// Reads and writes whole files as bytes.
std::string ReadFileText(const std::string &path);
void WriteFileText(const std::string &path, const std::string &text);

}  // namespace mervo::test
