#pragma once
// The place-holder characters that stand in a paragraph's text for an inline picture
// and for a form control. The document's copy and dump pass over them.

namespace mervo {

constexpr char16_t ImageChar = 4;
constexpr char16_t ControlChar = 2;

}  // namespace mervo
