#include "app/PropertiesApp.h"

#include <memory>

#include "app/PropertiesDlg.h"

BOOL CPropertiesApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    auto dialog = std::make_unique<CPropertiesDlg>();
    m_pMainWnd = dialog.get();
    dialog->DoModal();
    m_pMainWnd = nullptr;
    dialog.reset();
    return FALSE;
}
