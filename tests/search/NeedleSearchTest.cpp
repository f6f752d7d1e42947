// The substring search: exact and ASCII-folded matching, several strings in one pass,
// and agreement with a plain reference search wherever a match lies in the block.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "search/NeedleSearch.h"

namespace mervo {
namespace {

bool Has(const std::string &needle, const std::string &hay, bool caseSense) {
    TNeedleSet set({needle}, caseSense);
    return set.Contains(0, hay.data(), hay.size());
}

struct MatchCase {
    std::string needle;
    std::string hay;
    bool caseSense;
    bool found;
};

TEST(NeedleSearch, MatchingRules) {
    using namespace std::string_literals;
    const MatchCase cases[] = {
        {"Hello", "say hello there", false, true},
        {"hello", "SAY HELLO", false, true},
        {"Hello", "say hello there", true, false},
        {"Hello", "say Hello there", true, true},
        {"", "anything", false, false},  // an empty string is never found
        {"", "", true, false},
        {"longer than the text", "short", false, false},
        {"\xc3\xa9", "caf\xc3\x89", false, false},  // small e-acute vs capital: no folding
        {"\xc3\x89", "caf\xc3\x89", false, true},
        {"\xe9", "caf\xc9", false, false},  // the same in Latin-1 bytes
        {"[", "a{b", false, false},         // (b | 0x20) is used for letters only
        {"@x", "`x", false, false},
        {"ab", "a\0b"s, false, false},     // a zero byte ends a piece: no match across it
        {"b", "a\0b"s, false, true},       // pieces after a zero byte are searched too
        {"ab\0zz"s, "xxab", false, true},  // a string ends at its first zero byte
        {"z", "z", false, true},
        {"Z", "z", false, true},
        {"zz", "z", false, false},
    };
    for (const MatchCase &c : cases)
        EXPECT_EQ(Has(c.needle, c.hay, c.caseSense), c.found) << "'" << c.needle << "' in '" << c.hay << "'";
}

TEST(NeedleSearch, FindAllMarksEveryStringPresentInOnePass) {
    TNeedleSet set({"alpha", "beta", "gamma", "delta", "epsilon", "zeta"}, false);
    const std::string hay = std::string(100, '.') + "ZETA" + std::string(50, '-') + "Alpha" + "xx delta";
    std::vector<char> found(set.Count(), 0);
    const std::vector<std::size_t> wanted = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(set.FindAll(hay.data(), hay.size(), wanted, found, false), 3u);
    EXPECT_EQ(found, (std::vector<char>{1, 0, 0, 1, 0, 1}));

    std::vector<char> first(set.Count(), 0);
    EXPECT_EQ(set.FindAll(hay.data(), hay.size(), wanted, first, true), 1u);  // stops at the first
}

// Naive reference: ASCII folding, needle cut at its first zero byte. Where the needle
// first occurs, or hay.size().
std::size_t ReferenceAt(std::string needle, const std::string &hay, bool caseSense) {
    needle = needle.substr(0, needle.find('\0'));
    if (needle.empty() || needle.size() > hay.size()) return hay.size();
    auto fold = [&](char c) { return (!caseSense && c >= 'a' && c <= 'z') ? char(c - 32) : c; };
    for (std::size_t p = 0; p + needle.size() <= hay.size(); ++p) {
        std::size_t j = 0;
        while (j < needle.size() && fold(hay[p + j]) == fold(needle[j])) ++j;
        if (j == needle.size()) return p;
    }
    return hay.size();
}

class NeedleSearchKernel : public ::testing::TestWithParam<TSearchKernel> {
  protected:
    void SetUp() override { SelectSearchKernel(GetParam()); }
    void TearDown() override { SelectSearchKernel(TSearchKernel::Best); }
};

INSTANTIATE_TEST_SUITE_P(EveryKernel, NeedleSearchKernel,
                         ::testing::Values(TSearchKernel::Best, TSearchKernel::Sse2, TSearchKernel::Scalar));

TEST_P(NeedleSearchKernel, AgreesWithReferenceAtEveryOffset) {
    // A small alphabet with both cases, zero bytes and the bytes that only differ from
    // letters in bit 5 gives many near-misses; lengths cross the vector widths.
    const std::string alphabet("aAbB\0[{`@\xc9\xe9", 11);
    std::mt19937 rng(12345);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); };
    auto randomText = [&](std::size_t len) {
        std::string s;
        for (std::size_t i = 0; i < len; ++i) s += alphabet[pick(alphabet.size() - 1)];
        return s;
    };
    for (int trial = 0; trial < 3000; ++trial) {
        const bool caseSense = trial % 2 == 0;
        std::vector<std::string> needles;
        const std::size_t count = 1 + pick(5);
        for (std::size_t i = 0; i < count; ++i) needles.push_back(randomText(1 + pick(4)));
        std::string hay = randomText(pick(150));
        if (trial % 3 == 0 && !hay.empty()) hay.insert(pick(hay.size()), needles[pick(count - 1)]);

        TNeedleSet set(needles, caseSense);
        std::vector<std::size_t> wanted;
        for (std::size_t i = 0; i < count; ++i) wanted.push_back(i);
        std::vector<char> found(count, 0);
        set.FindAll(hay.data(), hay.size(), wanted, found, false);
        std::size_t first = hay.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = ReferenceAt(needles[i], hay, caseSense);
            first = std::min(first, at);
            const bool expected = at < hay.size();
            ASSERT_EQ(found[i] != 0, expected) << "trial " << trial << " needle " << i;
            ASSERT_EQ(set.Contains(i, hay.data(), hay.size()), expected) << "trial " << trial;
        }
        // More needles than one pass takes: the earliest of every pass's first.
        ASSERT_EQ(set.FindFirst(hay.data(), hay.size()), first) << "trial " << trial;
    }
}

}  // namespace
}  // namespace mervo
