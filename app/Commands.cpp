// Commands of the controls.
#include "app/PropertiesDlg.h"

BEGIN_MESSAGE_MAP(CPropertiesDlg, CDialog)
    ON_BN_CLICKED(1022, OnWindowSize)
END_MESSAGE_MAP()

// "Окно": the table font between normal and large, and the whole window
// rebuilt around it with its top-left corner kept.
void CPropertiesDlg::OnWindowSize()
{
    if (m_sizeState > 0) {
        m_sizeState = 0;
        m_tableFontHeight = 14;
    } else {
        m_sizeState = 1;
        m_tableFontHeight = 16;
    }
    CreateTableFont();
    DestroySurfaces();
    CreateSurfaceObjects();
    ShowWindow(SW_HIDE);
    GetWindowRect(&m_windowRect);
    OnInitDialog();
    GetWindowRect(&m_windowRect);
    Invalidate(FALSE);
    ShowWindow(SW_SHOW);
    UpdateWindow();
}
