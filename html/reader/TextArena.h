#pragma once
// Text the lexer hands out as views but could not point at in the source: values with
// line ends dropped or a comment cut out, number values upper-cased, values read from a
// line-by-line source, and kept attribute values moved out of a piece of the source the
// reader releases. Kept in large blocks until the parse ends, so handing out a value
// costs no allocation of its own.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace mervo {

class TextArena {
  public:
    /// A copy of Text that stays valid until Clear.
    std::u16string_view Keep(std::u16string_view Text) {
        if (Text.empty()) return {};
        if (Text.size() > Room_) NewBlock(Text.size());
        char16_t *at = Next_;
        Text.copy(at, Text.size());
        Next_ += Text.size();
        Room_ -= Text.size();
        return {at, Text.size()};
    }
    /// Frees every block: the views handed out are no longer valid.
    void Clear() {
        Blocks_.clear();
        Next_ = nullptr;
        Room_ = 0;
    }

  private:
    static constexpr std::size_t BlockChars = 16384;
    void NewBlock(std::size_t AtLeast) {
        const std::size_t size = AtLeast > BlockChars ? AtLeast : BlockChars;
        Blocks_.push_back(std::make_unique<char16_t[]>(size));
        Next_ = Blocks_.back().get();
        Room_ = size;
    }

    std::vector<std::unique_ptr<char16_t[]>> Blocks_;
    char16_t *Next_ = nullptr;
    std::size_t Room_ = 0;
};

}  // namespace mervo
