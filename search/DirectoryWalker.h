#pragma once
// The enumeration part of a scan: visits a directory's files mask by mask, then its
// subdirectories, depth first. Only regular files are candidates; links to directories
// are not followed, so no loop can form.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "search/FileMask.h"
#include "search/FileScanTypes.h"

namespace mervo {

enum class TWalkStep { Continue, Stop };

// A candidate file: its directory (ending with "/"), its record, and the directory
// open as dirFd while the candidate is handled, for opening the file relative to it.
struct TCandidate {
    const std::string &Dir;
    const TSearchRec &Rec;
    int DirFd;
    std::size_t Index;  // position in the directory's candidate list
};

class TWalkVisitor {
  public:
    virtual ~TWalkVisitor() = default;
    // A directory is about to be listed (dir ends with "/").
    virtual void EnterDirectory(const std::string &dir) = 0;
    // All candidates of a directory, in the order Candidate receives them, before the
    // first of them; the list and dirFd stay valid until CandidatesDone, which follows on
    // every way out of the directory's files.
    virtual void DirectoryCandidates(const std::string &, int, const std::vector<TSearchRec> &) {}
    virtual void CandidatesDone() {}
    // A regular file that matches a mask; Stop ends the whole walk.
    virtual TWalkStep Candidate(const TCandidate &candidate) = 0;
    // A subdirectory of dir about to be scanned; Stop ends the whole walk.
    virtual TWalkStep Subdirectory(const std::string &dir, const TSearchRec &rec) = 0;
};

struct TWalkOptions {
    std::vector<TFileMask> Masks;
    bool IncludeHidden = false;  // files whose names begin with "."
    bool IncSubDir = true;
};

class TDirectoryWalker {
  public:
    TDirectoryWalker(TWalkOptions options, TWalkVisitor &visitor);

    // Walks the tree at root; returns Stop when the visitor ended it. A directory that
    // cannot be listed is passed over.
    TWalkStep Walk(const std::string &root);

  private:
    struct TEntry {
        std::string name;
        unsigned char type;  // DT_... from the listing
    };
    struct TSubdir {
        TSearchRec rec;
        dev_t device;
    };
    TWalkStep ScanDirectory(std::string dir);
    static std::vector<TEntry> ListEntries(DIR *listing);
    std::vector<TSearchRec> CollectCandidates(int dirFd, const std::vector<TEntry> &entries) const;
    TWalkStep VisitCandidates(const std::string &dir, int dirFd, const std::vector<TSearchRec> &candidates);
    std::vector<TSubdir> CollectSubdirectories(int dirFd, const std::vector<TEntry> &entries) const;
    bool MakeRecord(int dirFd, const std::string &name, bool follow, TSearchRec &rec, struct stat &st) const;
    std::uint8_t AttrOf(const std::string &name, const struct stat &st) const;

    TWalkOptions options_;
    TWalkVisitor &visitor_;
    uid_t uid_;
    std::vector<gid_t> groups_;
};

// True for the kernel's virtual file systems (proc, sysfs and the like), whose files
// are not documents and may be endless or have side effects when read.
bool IsVirtualFileSystem(const std::string &path);

}  // namespace mervo
