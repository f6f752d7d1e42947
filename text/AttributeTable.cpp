// The 44 recognised attribute names (VALUE is listed twice, with the same symbol).
#include "text/AttributeTable.h"

namespace mervo {

namespace {

// One row pairs an upper-case attribute name with the symbol the reader gives it.
struct TAttributeRow {
    std::string_view Name;
    THtmlSymbol Symbol;
};

constexpr TAttributeRow AttributeRows[] = {
    {"HREF", syHref},
    {"NAME", syName},
    {"SRC", sySrc},
    {"ALT", syAlt},
    {"ALIGN", syAlign},
    {"TEXT", syText},
    {"BGCOLOR", syBgcolor},
    {"LINK", syLink},
    {"BACKGROUND", syBackground},
    {"COLSPAN", syColspan},
    {"ROWSPAN", syRowspan},
    {"BORDER", syBorder},
    {"CELLPADDING", syCellpadding},
    {"CELLSPACING", syCellspacing},
    {"VALIGN", syValign},
    {"WIDTH", syWidth},
    {"START", syStart},
    {"VALUE", syValue},
    {"TYPE", syType},
    {"CHECKBOX", syCheckbox},
    {"RADIO", syRadio},
    {"METHOD", syMethod},
    {"ACTION", syAction},
    {"CHECKED", syChecked},
    {"SIZE", sySize},
    {"MAXLENGTH", syMaxlength},
    {"COLS", syCols},
    {"ROWS", syRows},
    {"MULTIPLE", syMultiple},
    {"VALUE", syValue},
    {"SELECTED", sySelected},
    {"FACE", syFace},
    {"COLOR", syColor},
    {"TRANSP", syTransp},
    {"CLEAR", syClear},
    {"ISMAP", syIsmap},
    {"BORDERCOLOR", syBordercolor},
    {"USEMAP", syUsemap},
    {"SHAPE", syShape},
    {"COORDS", syCoords},
    {"NOHREF", syNohref},
    {"HEIGHT", syHeight},
    {"ID", syId},
    {"PLAIN", syPlain},
};

// The count is checked at compile time, so adding or removing a row fails the build until the 44
// is changed.
static_assert(std::size(AttributeRows) == 44);

}  // namespace

// Scans the table in order with an exact comparison and returns the first matching row, so the
// caller must upper-case the name first; "href" and "HREFX" both give syNoAttr.
THtmlSymbol LookupAttribute(std::string_view upperName) {
    for (const TAttributeRow &row : AttributeRows) {
        if (row.Name.size() == upperName.size() && row.Name == upperName) return row.Symbol;
    }
    return syNoAttr;
}

}  // namespace mervo
