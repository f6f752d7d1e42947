// Names of the reader's symbols, for dumps and diagnostics.
#include "text/HtmlSymbols.h"

#include <iterator>

namespace mervo {

namespace {

// Indexed by the symbol's number; shared numbers (70, 113) carry one name.
constexpr const char *Names[] = {
    "syHtml",       "syTitle",       "syBody",        "syHead",        "syP",           "syEndP",
    "syB",          "syEndB",        "syI",           "syEndI",        "syEndHtml",     "syEndTitle",
    "syEndBody",    "syEndHead",     "syBr",          "syH",           "syEndH",        "syEm",
    "syEndEm",      "syStrong",      "syEndStrong",   "syU",           "syEndU",        "syHr",
    "syCite",       "syVar",         "syEndCite",     "syEndVar",      "syBase",        "syTt",
    "syCode",       "syKbd",         "sySamp",        "syEndTt",       "syEndCode",     "syEndKbd",
    "syEndSamp",    "syOl",          "syEndOl",       "syLi",          "syUl",          "syEndUl",
    "syDir",        "syEndDir",      "syMenu",        "syEndMenu",     "syDl",          "syEndDl",
    "syDd",         "syDt",          "syAddress",     "syEndAddress",  "syBlockquote",  "syEndBlockquote",
    "syPre",        "syEndPre",      "syImg",         "syCenter",      "syEndCenter",   "syNoAttr",
    "syA",          "syEndA",        "syHref",        "syName",        "sySrc",         "syAlt",
    "syAlign",      "syChar",        "sy?",           "syOtherTag",    "syText",        "syEof",
    "syLink",       "syBgcolor",     "syBackground",  "syTable",       "syEndTable",    "syTd",
    "syEndTd",      "syTr",          "syTh",          "syEndTh",       "syColspan",     "syRowspan",
    "syBorder",     "syCellpadding", "syCellspacing", "syValign",      "syWidth",       "syCaption",
    "syEndCaption", "syStart",       "syButton",      "syInput",       "syValue",       "syType",
    "syCheckbox",   "syRadio",       "syForm",        "syEndForm",     "syMethod",      "syAction",
    "syChecked",    "sySize",        "syMaxlength",   "syTextarea",    "syEndTextarea", "syCols",
    "syRows",       "sySelect",      "syEndSelect",   "syOption",      "syEndOption",   "sySelected",
    "syMultiple",   "syFont",        "syEndFont",     "syColor",       "syFace",        "syBasefont",
    "syTransp",     "sySub",         "syEndSub",      "sySup",         "syEndSup",      "syClear",
    "syIsmap",      "syBig",         "syEndBig",      "sySmall",       "syEndSmall",    "syBordercolor",
    "syMap",        "syEndMap",      "syArea",        "syShape",       "syCoords",      "syNohref",
    "syUsemap",     "syHeight",      "syPlain",       "syAreaLineEnd", "syDiv",         "syEndDiv",
    "syScript",     "syStyle",       "syNoscript",    "syEndNoscript", "syId",          "syS",
    "syEndS",       "syIns",         "syEndIns",
};

}  // namespace

// The name is taken by using the symbol's numeric value as an index, so the table's order must
// follow the symbol numbering exactly; inserting a name shifts every later one. Values at or past
// the table's end give "sy?", the same text one slot of the table holds, so a dump shows both
// cases alike.
const char *SymbolName(THtmlSymbol sym) {
    return sym < std::size(Names) ? Names[sym] : "sy?";
}

}  // namespace mervo
