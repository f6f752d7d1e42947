#pragma once
// The file scanner's value types: attribute classes, search and comparison kinds, the
// directory-search record handed to its events, and the start of a found file.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mervo {

// Attribute classes of files a scan includes. The order is part of stored form data.
enum TFileAttr : std::uint8_t { ftReadOnly, ftHidden, ftSystem, ftVolumeID, ftArchive, ftNormal };

// A set of TFileAttr.
class TFileType {
  public:
    constexpr TFileType() = default;
    constexpr TFileType(std::initializer_list<TFileAttr> attrs) {
        for (TFileAttr a : attrs) Bits_ |= Bit(a);
    }
    constexpr bool Contains(TFileAttr a) const { return (Bits_ & Bit(a)) != 0; }
    constexpr void Include(TFileAttr a) { Bits_ |= Bit(a); }
    constexpr void Exclude(TFileAttr a) { Bits_ &= std::uint8_t(~Bit(a)); }
    constexpr bool operator==(const TFileType &) const = default;

  private:
    static constexpr std::uint8_t Bit(TFileAttr a) { return std::uint8_t(1u << a); }
    std::uint8_t Bits_ = 0;
};

enum TSearchType : std::uint8_t { st_And, st_Or };

enum TFileCompType : std::uint8_t {
    fctNone,
    fctEqual,
    fctGreaterThan,
    fctLessThan,
    fctGreaterThanOrEqual,
    fctLessThanOrEqual
};

// Attribute bits of a directory-search record, with their historical values. On this
// platform read-only means the write permission that applies to the user is clear, and
// hidden means the name begins with "."; the other bits never occur on files.
constexpr std::uint8_t faReadOnly = 0x01;
constexpr std::uint8_t faHidden = 0x02;
constexpr std::uint8_t faSysFile = 0x04;
constexpr std::uint8_t faVolumeID = 0x08;
constexpr std::uint8_t faDirectory = 0x10;
constexpr std::uint8_t faArchive = 0x20;

// The directory-search record of one entry, as the scanner's events receive it.
struct TSearchRec {
    std::string Name;       // the entry's name, full length
    std::uint8_t Attr = 0;  // fa... bits
    std::int64_t Size = 0;  // bytes
    std::time_t Time = 0;   // last modification, seconds since the epoch
};

// The start of a found file as its content test read it, so that the file's summary
// need not read it again.
struct TFoundStart {
    // Its first bytes, at most kFoundStartBytes; none when it was found past its first block.
    std::string_view Bytes;
    bool Whole = false;      // they are all the file holds
    std::int64_t Size = -1;  // the file's size as listed; -1 when unknown

    static constexpr std::size_t kFoundStartBytes = std::size_t{8} * 1024;
};

}  // namespace mervo
