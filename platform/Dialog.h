#pragma once
// The modal dialog: built from a dialog template, run by DoModal until it is
// ended, with data exchange between members and controls.
#include "platform/Controls.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window and its controls, runs OnInitDialog, shows the window
    // (centred on the screen unless the set-up moved it) and dispatches messages
    // until EndDialog; then destroys the window and returns the result.
    virtual int DoModal();
    // Marks the end and hides the window; the run ends once the outermost
    // handler returns. Waits for messages return FALSE from then on.
    void EndDialog(int result);

    // Moves values between the bound members and the controls (TRUE: controls
    // into members). Change notifications are not delivered meanwhile.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Moves the input focus as the Tab key does (an edit gets its text selected).
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;

    // Dialog keyboard: Escape cancels, Enter presses the focused push button or
    // the OK command, Tab and Shift+Tab move the focus through the tab stops.
    // Messages come here before any control sees them.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual BOOL OnInitDialog();  // base: transfers the members into the controls
    virtual void OnOK();          // base: UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();      // base: EndDialog(IDCANCEL)
    virtual void DoDataExchange(CDataExchange* dx);
    void OnClose() override;  // base: OnCancel

    UINT m_nIDTemplate;

private:
    friend class DialogWindow;
    DialogWindow* m_window = nullptr;
};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, int& value);  // written without a leading blank
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, std::string& value);  // the same text, in a standard string
void DDX_CBIndex(CDataExchange* dx, int id, int& index);

// Waits for the next message of the program and dispatches it together with
// everything else that is waiting. Returns FALSE, dispatching nothing, once the
// running dialog is ending.
BOOL PumpMessage();

// Notification map of a dialog class:
//   DECLARE_MESSAGE_MAP() in the class, and in its source file
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(1006, OnCalculate)
//   END_MESSAGE_MAP()
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    const NotifyMapEntry* GetNotifyMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const NotifyMapEntry* theClass::GetNotifyMap() const                                                               \
    {                                                                                                                  \
        using ThisClass = theClass;                                                                                    \
        static const NotifyMapEntry entries[] = {
#define WSP_NOTIFY_ENTRY(code, id, fn) {(code), (id), static_cast<void (CWnd::*)()>(&ThisClass::fn)},
#define ON_BN_CLICKED(id, fn) WSP_NOTIFY_ENTRY(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) WSP_NOTIFY_ENTRY(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) WSP_NOTIFY_ENTRY(EN_SETFOCUS, id, fn)
#define ON_CBN_CLOSEUP(id, fn) WSP_NOTIFY_ENTRY(CBN_CLOSEUP, id, fn)
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, nullptr                                                                                                  \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    return entries;                                                                                                    \
    }
