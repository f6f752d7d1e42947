#pragma once
// Fast substring search for the scanner: the search strings are prepared once per scan
// and looked for in raw byte blocks, without copying or case-folding the block.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mervo {

// Which search kernel runs: the fastest the processor has, or a plainer one, so tests
// and benchmarks can check and compare each.
enum class TSearchKernel { Best, Sse2, Scalar };
void SelectSearchKernel(TSearchKernel kernel);

class TNeedleSet {
  public:
    // Each string is cut at its first zero byte (strings are zero-terminated text).
    // Without caseSense only ASCII letters a-z/A-Z are taken as equal in both cases.
    TNeedleSet(const std::vector<std::string> &strings, bool caseSense);
    // Keywords with further forms: needle i stands for keyword KeywordOf(i), and the
    // keyword counts as found when any one of its needles is. forms[k] (when present)
    // holds the other forms of keywords[k].
    TNeedleSet(const std::vector<std::string> &keywords, const std::vector<std::vector<std::string>> &forms,
               bool caseSense);

    std::size_t Count() const { return Needles_.size(); }
    std::string_view Text(std::size_t i) const { return Needles_[i].text; }
    bool CaseSense() const { return CaseSense_; }
    std::size_t KeywordOf(std::size_t i) const { return KeywordOf_[i]; }

    // True when needle i occurs in data[0, len). An empty needle is never found.
    bool Contains(std::size_t i, const char *data, std::size_t len) const;

    // Looks in data[0, len) for every needle whose index is in `wanted` and that is
    // not yet marked in `found`; marks the ones it finds. With stopAtFirst it returns
    // as soon as one is found. Returns the number of needles newly found. One pass over
    // the data serves a handful of needles at once.
    std::size_t FindAll(const char *data, std::size_t len, const std::vector<std::size_t> &wanted,
                        std::vector<char> &found, bool stopAtFirst) const;

    // Where the first occurrence of any needle begins in data[0, len); len when none does.
    std::size_t FindFirst(const char *data, std::size_t len) const;

    // A needle as the search kernels use it.
    struct Needle {
        std::string text;    // as given, cut at the first zero byte
        std::string folded;  // upper-cased ASCII letters when the search ignores case
        // The first and last bytes as the filter compares them: a letter is held in
        // small case and its mask holds 0x20, because (b | 0x20) equals a small letter
        // exactly when b is that letter in either case.
        unsigned char first = 0, last = 0, firstMask = 0, lastMask = 0;
    };

  private:
    // found null: every needle is looked for; at (when given) receives where the last
    // needle found begins.
    std::size_t Group(const char *data, std::size_t len, const std::size_t *ids, std::size_t count,
                      std::vector<char> *found, bool stopAtFirst, std::size_t *at = nullptr) const;

    void Add(const std::string &s, std::size_t keyword);

    std::vector<Needle> Needles_;
    std::vector<std::size_t> KeywordOf_;
    bool CaseSense_;
};

}  // namespace mervo
