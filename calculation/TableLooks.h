#pragma once
// The colours of the window, each named once: the result table in its grey
// and its coloured look (a tint for each of the three columns), the title
// panel and the caption popup. The painters take a cell's colours from
// LookOfCell; the drawing resources are made from the same names.

struct Rgb {
    int r;
    int g;
    int b;
};

namespace palette {

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};  // the selection frame; the coloured look's notes

// Both looks: the plain fill under the cells.
inline constexpr Rgb kTableGround{192, 192, 192};

// The grey look.
inline constexpr Rgb kGreyCell{160, 160, 160};
inline constexpr Rgb kGreySplitLine{200, 200, 200};
inline constexpr Rgb kGreySymbolShadow{210, 210, 210};
inline constexpr Rgb kGreyPopup{140, 145, 140};  // start of the popup's gradient
inline constexpr Rgb kGrey148{148, 148, 148};

// The coloured look, one tint per column.
inline constexpr Rgb kColumnCell[3] = {{0, 128, 128}, {128, 0, 128}, {140, 110, 0}};
inline constexpr Rgb kColumnBorder[3] = {{0, 8, 8}, {8, 0, 8}, {8, 8, 0}};
inline constexpr Rgb kColumnSplitLine[3] = {{0, 190, 190}, {190, 0, 190}, {190, 190, 0}};
inline constexpr Rgb kColumnButtonFace[3] = {{0, 150, 150}, {150, 0, 150}, {150, 150, 0}};
inline constexpr Rgb kColumnButtonLight[3] = {{0, 180, 180}, {180, 0, 180}, {180, 180, 0}};
inline constexpr Rgb kColumnWater[3] = {{0, 255, 255}, {255, 100, 255}, {255, 255, 0}};
inline constexpr Rgb kColumnSymbol[3] = {{0, 255, 255}, {255, 225, 255}, {255, 255, 0}};
inline constexpr Rgb kColumnPopup[3] = {{140, 160, 160}, {160, 140, 160}, {160, 160, 140}};
inline constexpr Rgb kColouredSymbolShadow{100, 100, 100};

// The title panel.
inline constexpr Rgb kTitleShade{160, 160, 160};    // the header's shadow and the upper rule
inline constexpr Rgb kTitleCaption{220, 220, 220};  // the scrolling caption

}  // namespace palette

// The colours of one table cell in a look.
struct CellLook {
    Rgb cell;          // fill of the rounded cell
    Rgb border;        // its outline
    Rgb splitLine;     // the line between the water and steam halves
    Rgb symbol;        // the property symbol
    Rgb symbolShadow;  // drawn first, one pixel (grey) or two (coloured) down and right
    Rgb water;         // the water value, above the line
    Rgb steam;         // the steam value, below it, and a summary value
    Rgb note;          // the legend's "Вода" and the note on the critical point
    Rgb buttonFace;    // the symbol button's face (the grey look draws none)
    Rgb popup;         // start of the caption popup's gradient
};

// Cell 0..20 of the table (column cell / 7) in the grey or the coloured look.
inline constexpr CellLook LookOfCell(int cell, bool coloured)
{
    using namespace palette;
    const int g = cell / 7;
    if (!coloured)
        return {kGreyCell, kBlack, kGreySplitLine, kBlack,    kGreySymbolShadow,
                kBlack,    kWhite, kBlack,         kGreyCell, kGreyPopup};
    return {kColumnCell[g],
            kColumnBorder[g],
            kColumnSplitLine[g],
            kColumnSymbol[g],
            kColouredSymbolShadow,
            kColumnWater[g],
            kWhite,
            kYellow,
            kColumnButtonFace[g],
            kColumnPopup[g]};
}
