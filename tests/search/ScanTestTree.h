#pragma once
// A directory tree made in a fresh temporary directory for one test, removed afterwards.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace mervo::testing {

enum class TTreePlace { TempDir, MemoryWhenAvailable };

class TScanTestTree {
  public:
    // MemoryWhenAvailable puts the tree on /dev/shm when there is one, so that trees of
    // very many or very large files are made and read quickly.
    explicit TScanTestTree(TTreePlace place = TTreePlace::TempDir) {
        std::filesystem::path base = std::filesystem::temp_directory_path();
        if (place == TTreePlace::MemoryWhenAvailable && ::access("/dev/shm", W_OK) == 0) base = "/dev/shm";
        std::string pattern = (base / "mervo-scan-XXXXXX").string();
        Root_ = ::mkdtemp(pattern.data());
        Root_ += '/';
    }
    ~TScanTestTree() {
        std::error_code ec;
        // Give back any permission a test took away, so removal works for every user.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 Root_, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0755);
        std::filesystem::remove_all(Root_, ec);
    }
    TScanTestTree(const TScanTestTree &) = delete;
    TScanTestTree &operator=(const TScanTestTree &) = delete;

    // The root, ending with "/".
    const std::string &Root() const { return Root_; }
    std::string Path(const std::string &relative) const { return Root_ + relative; }

    // Writes a file (making its directories) and returns its full path.
    std::string Write(const std::string &relative, const std::string &content) const {
        const std::string path = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string MakeDir(const std::string &relative) const {
        std::filesystem::create_directories(Path(relative));
        return Path(relative);
    }
    // Sets a file's modification time.
    void SetTime(const std::string &relative, std::time_t t) const {
        struct timespec times[2] = {{t, 0}, {t, 0}};
        ::utimensat(AT_FDCWD, Path(relative).c_str(), times, 0);
    }

  private:
    std::string Root_;
};

}  // namespace mervo::testing
