#pragma once
// The application object and the start of the program.
#include "platform/Wnd.h"

// The program's single application object derives from this and exists from
// the start; RunApplication calls its InitInstance.
class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Icon resource `id` of the program.
    HICON LoadIcon(UINT id) const;
    // Controls have the three-dimensional look here always.
    BOOL Enable3dControls() { return TRUE; }

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// Controls from outside the program are not used here; kept for start-up code.
inline void AfxEnableControlContainer() {}

// Starts the window system once (later calls do nothing); DoModal and the
// drawing objects call it themselves.
void InitPlatform();
void InitPlatform(int& argc, char** argv);

// The program's main routine: starts the window system, then runs the
// application object's InitInstance and ExitInstance.
int RunApplication(int argc, char** argv);
