#pragma once
// The controls a dialog template creates. Positions and texts go through CWnd;
// these add what each kind of control has of its own.
#include "platform/Wnd.h"

class CButton : public CWnd {
public:
    // 0 unchecked, 1 checked. Radio buttons of a group are checked by the
    // platform when clicked; SetCheck may leave a group with none checked.
    int GetCheck() const;
    void SetCheck(int check);
};

class CEdit : public CWnd {
public:
    // Selection from start to end, in bytes of the UTF-8 text; positions past
    // the end mean the end. Unless told not to, the caret is scrolled into view.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void SetReadOnly(BOOL readOnly = TRUE);
};

class CComboBox : public CWnd {
public:
    int InsertString(int index, const char* text);  // index -1 appends
    int AddString(const char* text);                // sorted when the combo box has the sort style
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;  // CB_ERR when nothing is selected
    int SetCurSel(int index);
    int GetLBText(int index, CString& text) const;
    BOOL GetDroppedState() const;  // whether the drop-down list is open
};

class CStatic : public CWnd {};

// The up-down control: two arrows that step a position within a range. Each
// user step sends the dialog a vertical-scroll notification with the new
// position; setting the range or the position sends none.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int position);  // returns the previous position
    int GetPos() const;
};
