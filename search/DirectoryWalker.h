#pragma once
// The enumeration part of a scan: visits a directory's files mask by mask, then its
// subdirectories, depth first. Only regular files are candidates; links to directories
// are not followed, so no loop can form. The walk goes folder by folder through open
// directories (openat), so neither the length of a path nor the depth of the tree
// limits it, and it keeps one directory open at a time.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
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
    // A directory that cannot be scanned: it cannot be opened or listed (reason says
    // why), or the start directory lies on a kernel file system. Stop ends the walk.
    virtual TWalkStep DirectoryError(const std::string &dir, const std::string &reason) = 0;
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

// Reason given for a start directory on a kernel file system.
extern const char *const kKernelFileSystemReason;

class TDirectoryWalker {
  public:
    TDirectoryWalker(TWalkOptions options, TWalkVisitor &visitor);

    // Walks the tree at root; returns Stop when the visitor ended it. A directory that
    // cannot be opened or listed is reported to the visitor and passed over; a
    // subdirectory on a kernel file system (a mount point such as /proc) is passed over
    // without a word.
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
    // A directory on the way down from the root whose subdirectories are being walked.
    struct TLevel {
        std::size_t pathLength;  // Path_ up to and including this directory's "/"
        dev_t device;
        ino_t inode;
        std::vector<TSubdir> subdirs;
        std::size_t next = 0;  // the subdirectory to walk next
    };
    class TFd;

    TWalkStep ScanDirectory(int dirFd);
    TWalkStep WalkBelow(TFd &fd);
    TWalkStep VisitSubdirectory(TFd &fd, dev_t parentDevice, const TSubdir &sub);
    TWalkStep ReturnToParent(TFd &fd);
    TWalkStep ReopenFromRoot(TFd &fd);
    static std::vector<TEntry> ListEntries(DIR *listing);
    std::vector<TSearchRec> CollectCandidates(int dirFd, const std::vector<TEntry> &entries) const;
    TWalkStep VisitCandidates(const std::string &dir, int dirFd, const std::vector<TSearchRec> &candidates);
    std::vector<TSubdir> CollectSubdirectories(int dirFd, const std::vector<TEntry> &entries) const;
    // Whether a symbolic link is looked at as itself or as the file it names.
    enum class TLinks { Follow, DoNotFollow };
    // An entry's search record and its file status.
    struct TEntryStatus {
        TSearchRec Rec;
        struct stat St;
    };
    // The status of entry name in dirFd; nothing when it cannot be read.
    std::optional<TEntryStatus> StatEntry(int dirFd, const std::string &name, TLinks links) const;
    std::uint8_t AttrOf(const std::string &name, const struct stat &st) const;

    TWalkOptions Options_;
    TWalkVisitor &Visitor_;
    uid_t Uid_;
    std::vector<gid_t> Groups_;
    // The walk in progress: the path of the directory being handled (ending with "/")
    // and the directories above it whose subdirectories are not all walked yet.
    std::string Path_;
    std::vector<TLevel> Levels_;
};

}  // namespace mervo
