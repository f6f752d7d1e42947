#pragma once
// The anchor names of a document (A NAME=...), each with the section that starts at
// the anchor. The viewer looks a "#name" up here to scroll to that section's Top.
#include <cstddef>
#include <map>
#include <string>

namespace mervo {

class TSectionBase;

class TNameList {
  public:
    /// Registers Name (already upper-cased by the builder) for Section; a name that is
    /// already registered keeps its first section, as a sorted list without duplicates does.
    void Add(const std::u16string &Name, TSectionBase *Section) { Names_.emplace(Name, Section); }
    /// The section registered for Name, or nullptr. Name is compared exactly.
    TSectionBase *Find(const std::u16string &Name) const {
        auto it = Names_.find(Name);
        return it == Names_.end() ? nullptr : it->second;
    }
    /// Makes every name registered for From point at To (used when From is discarded).
    void Redirect(const TSectionBase *From, TSectionBase *To) {
        for (auto &entry : Names_)
            if (entry.second == From) entry.second = To;
    }
    void Clear() { Names_.clear(); }
    std::size_t Count() const { return Names_.size(); }
    bool Empty() const { return Names_.empty(); }
    /// Iteration in sorted name order: pairs of name and section.
    std::map<std::u16string, TSectionBase *>::const_iterator begin() const { return Names_.begin(); }
    std::map<std::u16string, TSectionBase *>::const_iterator end() const { return Names_.end(); }

  private:
    std::map<std::u16string, TSectionBase *> Names_;
};

}  // namespace mervo
