#include "search/DirectoryWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/KernelFileSystem.h"

namespace mervo {

const char *const kKernelFileSystemReason = "a kernel file system, not scanned";
static const char *const kMovedReason = "moved while it was scanned";

// An open file descriptor, closed when it goes.
class TDirectoryWalker::TFd {
  public:
    explicit TFd(int fd = -1) : Fd_(fd) {}
    ~TFd() { Reset(); }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    int Get() const { return Fd_; }
    bool Valid() const { return Fd_ >= 0; }
    void Reset(int fd = -1) {
        if (Fd_ >= 0) ::close(Fd_);
        Fd_ = fd;
    }
    int Release() {
        const int fd = Fd_;
        Fd_ = -1;
        return fd;
    }

  private:
    int Fd_;
};

// Links are not followed: a link to a directory is no way into it.
static int OpenSubdirectory(int parentFd, const std::string &name) {
    return ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

static bool IsDirectory(int fd, dev_t device, ino_t inode) {
    struct stat st;
    return fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

// A folder that became a mount point of a kernel file system after it was listed.
static bool IsOtherKernelFileSystem(int fd, dev_t parentDevice) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_dev != parentDevice && IsKernelFileSystem(fd);
}

TDirectoryWalker::TDirectoryWalker(TWalkOptions options, TWalkVisitor &visitor)
    : Options_(std::move(options)), Visitor_(visitor), Uid_(::geteuid()) {
    Groups_.push_back(::getegid());
    const int n = ::getgroups(0, nullptr);
    if (n > 0) {
        std::vector<gid_t> more(static_cast<std::size_t>(n));
        if (::getgroups(n, more.data()) == n) Groups_.insert(Groups_.end(), more.begin(), more.end());
    }
}

// Read-only is the write permission that applies to the user, taken from the mode bits
// so that it reads the same for every user, root included.
std::uint8_t TDirectoryWalker::AttrOf(const std::string &name, const struct stat &st) const {
    std::uint8_t attr = 0;
    mode_t writeBit = S_IWOTH;
    if (st.st_uid == Uid_)
        writeBit = S_IWUSR;
    else if (std::find(Groups_.begin(), Groups_.end(), st.st_gid) != Groups_.end())
        writeBit = S_IWGRP;
    if (!(st.st_mode & writeBit)) attr |= faReadOnly;
    if (!name.empty() && name[0] == '.') attr |= faHidden;
    if (S_ISDIR(st.st_mode)) attr |= faDirectory;
    return attr;
}

std::optional<TDirectoryWalker::TEntryStatus> TDirectoryWalker::StatEntry(int dirFd, const std::string &name,
                                                                          TLinks links) const {
    TEntryStatus status;
    const int flags = links == TLinks::Follow ? 0 : AT_SYMLINK_NOFOLLOW;
    if (::fstatat(dirFd, name.c_str(), &status.St, flags) != 0) return std::nullopt;
    status.Rec.Name = name;
    status.Rec.Attr = AttrOf(name, status.St);
    status.Rec.Size = std::int64_t(status.St.st_size);
    status.Rec.Time = status.St.st_mtime;
    return status;
}

TWalkStep TDirectoryWalker::Walk(const std::string &root) {
    Path_ = root;
    if (Path_.empty() || Path_.back() != '/') Path_ += '/';
    Levels_.clear();
    Visitor_.EnterDirectory(Path_);
    TFd fd(::open(Path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return Visitor_.DirectoryError(Path_, std::strerror(errno));
    if (IsKernelFileSystem(fd.Get())) return Visitor_.DirectoryError(Path_, kKernelFileSystemReason);
    if (ScanDirectory(fd.Get()) == TWalkStep::Stop) return TWalkStep::Stop;
    return WalkBelow(fd);
}

// The subdirectories of every level, depth first, without recursion: the depth of a
// tree is bounded only by its file system. fd is the directory of Levels_.back() at the
// top of each turn; only that one directory is open.
TWalkStep TDirectoryWalker::WalkBelow(TFd &fd) {
    while (!Levels_.empty()) {
        TLevel &top = Levels_.back();
        Path_.resize(top.pathLength);
        if (top.next == top.subdirs.size()) {
            Levels_.pop_back();
            if (Levels_.empty()) break;
            if (ReturnToParent(fd) == TWalkStep::Stop) return TWalkStep::Stop;
            continue;
        }
        const TSubdir &sub = top.subdirs[top.next++];
        if (VisitSubdirectory(fd, top.device, sub) == TWalkStep::Stop) return TWalkStep::Stop;
    }
    return TWalkStep::Continue;
}

// One subdirectory of the directory open in fd (whose device is parentDevice): announced,
// entered and scanned. When it has subdirectories of its own it becomes the open
// directory.
TWalkStep TDirectoryWalker::VisitSubdirectory(TFd &fd, dev_t parentDevice, const TSubdir &sub) {
    // A mount point of /proc, /sys and their kind is passed over without a word. It is
    // looked at before the subdirectory is announced, other folders after.
    TFd child;
    if (sub.device != parentDevice) {
        child.Reset(OpenSubdirectory(fd.Get(), sub.rec.Name));
        if (child.Valid() && IsKernelFileSystem(child.Get())) return TWalkStep::Continue;
    }
    if (Visitor_.Subdirectory(Path_, sub.rec) == TWalkStep::Stop) return TWalkStep::Stop;
    if (!child.Valid()) child.Reset(OpenSubdirectory(fd.Get(), sub.rec.Name));
    const int openError = errno;
    if (child.Valid() && IsOtherKernelFileSystem(child.Get(), parentDevice)) return TWalkStep::Continue;
    Path_ += sub.rec.Name;
    Path_ += '/';
    Visitor_.EnterDirectory(Path_);
    if (!child.Valid()) return Visitor_.DirectoryError(Path_, std::strerror(openError));
    const std::size_t depth = Levels_.size();
    if (ScanDirectory(child.Get()) == TWalkStep::Stop) return TWalkStep::Stop;
    // The child has subdirectories of its own: it becomes the open directory.
    if (Levels_.size() > depth) fd.Reset(child.Release());
    return TWalkStep::Continue;
}

// fd is a directory just finished; its parent is Levels_.back(). ".." leads there unless
// the directory was moved meanwhile, which the parent's identity shows.
TWalkStep TDirectoryWalker::ReturnToParent(TFd &fd) {
    const TLevel &parent = Levels_.back();
    TFd up(::openat(fd.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (IsDirectory(up.Get(), parent.device, parent.inode)) {
        fd.Reset(up.Release());
        return TWalkStep::Continue;
    }
    return ReopenFromRoot(fd);
}

// Finds the way from the root down to Levels_.back() again, name by name. A directory
// on the way that is not the one walked before is given up with everything below it.
TWalkStep TDirectoryWalker::ReopenFromRoot(TFd &fd) {
    TFd dir;
    for (std::size_t i = 0; i < Levels_.size(); ++i) {
        const TLevel &level = Levels_[i];
        TFd next;
        if (i == 0) {
            next.Reset(::open(Path_.substr(0, level.pathLength).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        } else {
            const std::size_t from = Levels_[i - 1].pathLength;
            next.Reset(OpenSubdirectory(dir.Get(), Path_.substr(from, level.pathLength - from - 1)));
        }
        if (!IsDirectory(next.Get(), level.device, level.inode)) {
            Path_.resize(level.pathLength);
            Levels_.resize(i);
            fd.Reset(dir.Release());
            return Visitor_.DirectoryError(Path_, kMovedReason);
        }
        dir.Reset(next.Release());
    }
    fd.Reset(dir.Release());
    return TWalkStep::Continue;
}

std::vector<TDirectoryWalker::TEntry> TDirectoryWalker::ListEntries(DIR *listing) {
    std::vector<TEntry> entries;
    while (const dirent *e = ::readdir(listing)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        entries.push_back({n, e->d_type});
    }
    return entries;
}

// Files, mask by mask, in listing order. A file that several masks match is a candidate
// once, at its first mask's place: "*.htm" also matches ".html", so the usual
// "*.htm;*.html" would otherwise read and list every .html file twice. The whole list is
// made before the first candidate is handled, so the visitor can start on their contents
// ahead of time.
std::vector<TSearchRec> TDirectoryWalker::CollectCandidates(int dirFd,
                                                            const std::vector<TEntry> &entries) const {
    std::vector<TSearchRec> candidates;
    // Each entry is looked at once, however many masks it matches.
    std::vector<char> seen(entries.size(), 0);
    for (const TFileMask &mask : Options_.Masks) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TEntry &entry = entries[i];
            const unsigned char t = entry.type;
            if (seen[i] || (t != DT_REG && t != DT_LNK && t != DT_UNKNOWN)) continue;
            if (entry.name[0] == '.' && !Options_.IncludeHidden) continue;
            if (!mask.Matches(entry.name)) continue;
            seen[i] = 1;
            // A link counts as the file it names; one to anything but a regular file, or
            // to nothing, is no candidate.
            const std::optional<TEntryStatus> status = StatEntry(dirFd, entry.name, TLinks::Follow);
            if (status && S_ISREG(status->St.st_mode)) candidates.push_back(status->Rec);
        }
    }
    return candidates;
}

TWalkStep TDirectoryWalker::VisitCandidates(const std::string &dir, int dirFd,
                                            const std::vector<TSearchRec> &candidates) {
    if (candidates.empty()) return TWalkStep::Continue;
    Visitor_.DirectoryCandidates(dir, dirFd, candidates);
    struct TDone {
        TWalkVisitor &v;
        ~TDone() { v.CandidatesDone(); }
    } done{Visitor_};
    for (std::size_t j = 0; j < candidates.size(); ++j)
        if (Visitor_.Candidate(TCandidate{dir, candidates[j], dirFd, j}) == TWalkStep::Stop)
            return TWalkStep::Stop;
    return TWalkStep::Continue;
}

// Every subdirectory but "." and "..", dotted names included; links are not followed.
std::vector<TDirectoryWalker::TSubdir> TDirectoryWalker::CollectSubdirectories(
    int dirFd, const std::vector<TEntry> &entries) const {
    std::vector<TSubdir> subdirs;
    for (const TEntry &entry : entries) {
        if (entry.type != DT_DIR && entry.type != DT_UNKNOWN) continue;
        const std::optional<TEntryStatus> status = StatEntry(dirFd, entry.name, TLinks::DoNotFollow);
        if (!status || !S_ISDIR(status->St.st_mode)) continue;
        subdirs.push_back({status->Rec, status->St.st_dev});
    }
    return subdirs;
}

// Lists the directory open as dirFd (Path_), hands its candidates to the visitor, and
// queues its subdirectories as a new level when there are any.
TWalkStep TDirectoryWalker::ScanDirectory(int dirFd) {
    struct stat dirStat;
    if (::fstat(dirFd, &dirStat) != 0) return Visitor_.DirectoryError(Path_, std::strerror(errno));
    // The listing reads through a copy of the descriptor, which closedir closes.
    const int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    DIR *listing = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!listing) {
        const int error = errno;
        if (listFd >= 0) ::close(listFd);
        return Visitor_.DirectoryError(Path_, std::strerror(error));
    }
    std::vector<TEntry> entries = ListEntries(listing);
    ::closedir(listing);

    if (VisitCandidates(Path_, dirFd, CollectCandidates(dirFd, entries)) == TWalkStep::Stop)
        return TWalkStep::Stop;
    if (!Options_.IncSubDir) return TWalkStep::Continue;
    std::vector<TSubdir> subdirs = CollectSubdirectories(dirFd, entries);
    if (!subdirs.empty())
        Levels_.push_back(TLevel{Path_.size(), dirStat.st_dev, dirStat.st_ino, std::move(subdirs)});
    return TWalkStep::Continue;
}

}  // namespace mervo
