#pragma once
// The named values of the dialog's small states and the indices of its
// off-screen contexts and pictures.

// m_hotRow, m_selectedRow: no row pressed or selected.
inline constexpr int kNoRow = -1;

enum ScreenState : int {
    ScreenOpening = -2,  // the opening animation has not been played yet
    ScreenTitle = -1,    // title panel, working controls hidden
    ScreenWork = 0,      // result table and controls
};

enum TitleLoop : int {
    TitleRunsOn = -1,  // the title animation runs on
    TitleStops = 0,    // it stops at its next check
};
enum ResultState : int {
    NoResult = -1,    // no result for the current arguments
    ResultShown = 0,  // the table shows the last calculation
};
enum SizeState : int {
    SizeNotChosen = -1,  // "Окно" not pressed yet: the first set-up
    SizeNormal = 0,      // table font 14
    SizeLarge = 1,       // table font 16
};
enum PressState : int {
    TitleNotPressed = -1,
    TitlePressed = 0,  // the title panel has been clicked
};
enum SelectionPaint : int {
    NoCopyPending = -1,
    CopyPending = 0,  // the next paint copies the selected value's text
};
// m_colorTransition: where the new look comes in from.
enum ColorTransition : int {
    FromTopLeft = 1,
    FromTopRight = 2,
    FromBottomRight = 3,
    AtBottomLeft = 4,
};

// The off-screen drawing contexts (m_memDC), each by what it is used for.
enum Surface : int {
    DcTable = 0,     // the table being composed, and every picture drawn once per layout
    DcSource = 1,    // a finished picture being copied from; the captioned title panel
    DcTitle = 2,     // the title background under the caption
    DcPrevious = 3,  // the table as last shown; the opening's backdrop
    DcFrame = 4,     // the frame of an animation
    DcLeftBox = 5,   // the box below the table
    DcArgLabel = 6,  // the argument-label box being composed
    kMemDcCount
};
// The pictures of the table frame's size (m_tableBmp).
enum TablePicture : int {
    TableGround = 0,      // the plain fill under the cells
    TableWorking = 1,     // the composed table of the current paint
    TableGrey = 2,        // the grey look's background
    TableColoured = 3,    // the coloured look's background
    TableLastShown = 4,   // the table as last shown, the start of a change of look
    TableTransition = 5,  // a frame of the change of look
    kTableBmpCount
};
// The pictures of the title panel's size (m_panelBmp).
enum PanelPicture : int {
    PanelBackground = 0,  // blue bands, header and double rule
    PanelFrame = 1,       // a frame of the opening or the title scroll
    PanelCaptioned = 2,   // the background with the caption
    PanelBackdrop = 3,    // the opening's darkening bands
    kPanelBmpCount
};
// The pictures of the argument-label box (m_argLabelBmp).
enum ArgLabelPicture : int {
    ArgLabelWorking = 0,  // the box with the mode's letters
    ArgLabelEmpty = 1,    // the white box with its dividing line
};
