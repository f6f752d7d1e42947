#include "search/DirectoryWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>

namespace mervo {

bool IsVirtualFileSystem(const std::string &path) {
    struct statfs fs;
    if (::statfs(path.c_str(), &fs) != 0) return false;
    static const long kVirtual[] = {
        PROC_SUPER_MAGIC, SYSFS_MAGIC,    DEVPTS_SUPER_MAGIC, CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC,
        DEBUGFS_MAGIC,    TRACEFS_MAGIC,  SECURITYFS_MAGIC,   BPF_FS_MAGIC,       PSTOREFS_MAGIC,
        BINFMTFS_MAGIC,   EFIVARFS_MAGIC, HUGETLBFS_MAGIC};
    return std::find(std::begin(kVirtual), std::end(kVirtual), long(fs.f_type)) != std::end(kVirtual);
}

TDirectoryWalker::TDirectoryWalker(TWalkOptions options, TWalkVisitor &visitor)
    : options_(std::move(options)), visitor_(visitor), uid_(::geteuid()) {
    groups_.push_back(::getegid());
    const int n = ::getgroups(0, nullptr);
    if (n > 0) {
        std::vector<gid_t> more(static_cast<std::size_t>(n));
        if (::getgroups(n, more.data()) == n) groups_.insert(groups_.end(), more.begin(), more.end());
    }
}

// Read-only is the write permission that applies to the user, taken from the mode bits
// so that it reads the same for every user, root included.
std::uint8_t TDirectoryWalker::AttrOf(const std::string &name, const struct stat &st) const {
    std::uint8_t attr = 0;
    mode_t writeBit = S_IWOTH;
    if (st.st_uid == uid_)
        writeBit = S_IWUSR;
    else if (std::find(groups_.begin(), groups_.end(), st.st_gid) != groups_.end())
        writeBit = S_IWGRP;
    if (!(st.st_mode & writeBit)) attr |= faReadOnly;
    if (!name.empty() && name[0] == '.') attr |= faHidden;
    if (S_ISDIR(st.st_mode)) attr |= faDirectory;
    return attr;
}

bool TDirectoryWalker::MakeRecord(int dirFd, const std::string &name, bool follow, TSearchRec &rec,
                                  struct stat &st) const {
    if (::fstatat(dirFd, name.c_str(), &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return false;
    rec.Name = name;
    rec.Attr = AttrOf(name, st);
    rec.Size = std::int64_t(st.st_size);
    rec.Time = st.st_mtime;
    return true;
}

TWalkStep TDirectoryWalker::Walk(const std::string &root) {
    return ScanDirectory(root);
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

// Files, mask by mask, in listing order; overlapping masks can report a file twice. The
// whole list is made before the first candidate is handled, so the visitor can start on
// their contents ahead of time.
std::vector<TSearchRec> TDirectoryWalker::CollectCandidates(int dirFd,
                                                            const std::vector<TEntry> &entries) const {
    std::vector<TSearchRec> candidates;
    // Each entry is looked at once, however many masks it matches: -1 not yet, -2 no
    // candidate, else its first place in the list.
    std::vector<std::ptrdiff_t> seen(entries.size(), -1);
    TSearchRec rec;
    struct stat st;
    for (const TFileMask &mask : options_.Masks) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TEntry &entry = entries[i];
            const unsigned char t = entry.type;
            if (seen[i] == -2 || (t != DT_REG && t != DT_LNK && t != DT_UNKNOWN)) continue;
            if (entry.name[0] == '.' && !options_.IncludeHidden) continue;
            if (!mask.Matches(entry.name)) continue;
            if (seen[i] >= 0) {
                candidates.push_back(candidates[std::size_t(seen[i])]);
                continue;
            }
            // A link counts as the file it names; one to anything but a regular file, or
            // to nothing, is no candidate.
            if (!MakeRecord(dirFd, entry.name, true, rec, st) || !S_ISREG(st.st_mode)) {
                seen[i] = -2;
                continue;
            }
            seen[i] = std::ptrdiff_t(candidates.size());
            candidates.push_back(rec);
        }
    }
    return candidates;
}

TWalkStep TDirectoryWalker::VisitCandidates(const std::string &dir, int dirFd,
                                            const std::vector<TSearchRec> &candidates) {
    if (candidates.empty()) return TWalkStep::Continue;
    visitor_.DirectoryCandidates(dir, dirFd, candidates);
    struct TDone {
        TWalkVisitor &v;
        ~TDone() { v.CandidatesDone(); }
    } done{visitor_};
    for (std::size_t j = 0; j < candidates.size(); ++j)
        if (visitor_.Candidate(TCandidate{dir, candidates[j], dirFd, j}) == TWalkStep::Stop)
            return TWalkStep::Stop;
    return TWalkStep::Continue;
}

// Every subdirectory but "." and "..", dotted names included; links are not followed.
std::vector<TDirectoryWalker::TSubdir> TDirectoryWalker::CollectSubdirectories(
    int dirFd, const std::vector<TEntry> &entries) const {
    std::vector<TSubdir> subdirs;
    TSearchRec rec;
    struct stat st;
    for (const TEntry &entry : entries) {
        if (entry.type != DT_DIR && entry.type != DT_UNKNOWN) continue;
        if (!MakeRecord(dirFd, entry.name, false, rec, st) || !S_ISDIR(st.st_mode)) continue;
        subdirs.push_back({rec, st.st_dev});
    }
    return subdirs;
}

TWalkStep TDirectoryWalker::ScanDirectory(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    visitor_.EnterDirectory(dir);

    DIR *listing = ::opendir(dir.c_str());
    if (!listing) return TWalkStep::Continue;
    struct TListingCloser {
        DIR *&d;
        ~TListingCloser() {
            if (d) ::closedir(d);
        }
    } closer{listing};
    const int dirFd = ::dirfd(listing);
    struct stat dirStat;
    if (::fstat(dirFd, &dirStat) != 0) return TWalkStep::Continue;

    std::vector<TEntry> entries = ListEntries(listing);
    if (VisitCandidates(dir, dirFd, CollectCandidates(dirFd, entries)) == TWalkStep::Stop)
        return TWalkStep::Stop;
    if (!options_.IncSubDir) return TWalkStep::Continue;

    const std::vector<TSubdir> subdirs = CollectSubdirectories(dirFd, entries);
    ::closedir(listing);  // no directory stays open while the walk goes deeper
    listing = nullptr;
    entries = {};

    for (const TSubdir &sub : subdirs) {
        const std::string path = dir + sub.rec.Name;
        if (sub.device != dirStat.st_dev && IsVirtualFileSystem(path)) continue;
        if (visitor_.Subdirectory(dir, sub.rec) == TWalkStep::Stop) return TWalkStep::Stop;
        if (ScanDirectory(path) == TWalkStep::Stop) return TWalkStep::Stop;
    }
    return TWalkStep::Continue;
}

}  // namespace mervo
