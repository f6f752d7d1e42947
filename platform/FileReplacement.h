#pragma once
// Replacing a file's whole content so that it is never lost: the new content goes to a
// temporary file of a unique name beside the target, is flushed to the disk and then
// renamed over the target in one step. On any failure, a full disk or a program killed
// midway, the target keeps its old content, and of two programs writing at once the
// last whole file wins.
#include <string>
#include <string_view>

namespace mervo {

class TFileReplacement {
  public:
    // Creates the temporary file beside Target (beside a symbolic link's target, so the
    // link stays). Failed() tells whether that worked.
    explicit TFileReplacement(const std::string &Target);
    // Removes the temporary file unless Commit succeeded.
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement &) = delete;
    TFileReplacement &operator=(const TFileReplacement &) = delete;

    // Appends to the new content; after a failure, further writes do nothing.
    void Write(std::string_view Text);
    // Flushes the new content and puts it in the target's place, with the target's
    // permissions (a new file gets the usual ones). 0 when done, else the errno of the
    // first failure.
    int Commit();
    // The errno of the first failure so far, or 0.
    int Error() const { return Error_; }
    bool Failed() const { return Error_ != 0; }
    // The name of the temporary file (empty when it could not be made).
    const std::string &TemporaryName() const { return Temporary_; }

  private:
    void Fail();

    std::string Target_;
    std::string Temporary_;
    int Fd_ = -1;
    int Error_ = 0;
    bool Committed_ = false;
};

// Replaces FileName's content with Content as above: 0 when done, else an errno.
int ReplaceFileContent(const std::string &FileName, std::string_view Content);

}  // namespace mervo
