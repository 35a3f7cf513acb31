// Shows dialog template 102 with every control visible, for a look at the
// window layer in a real window. With "--seconds N" the window closes itself
// after N seconds.
#include <cstdlib>
#include <cstring>

#include "platform/Platform.h"

namespace {

constexpr UINT_PTR kCloseTimer = 1;

class TemplateDemo : public CDialog {
public:
    explicit TemplateDemo(int seconds) : CDialog(102), m_seconds(seconds) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            child->ShowWindow(SW_SHOW);
        for (int id : {1033, 1034}) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
            combo->InsertString(0, " С");
            combo->InsertString(1, "Брит.");
            combo->InsertString(2, "мКгСc");
            combo->SetCurSel(0);
        }
        auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(1025));
        spin->SetRange(9, 16);
        spin->SetPos(9);
        SetDlgItemText(1026, " 9");
        SetDlgItemText(1010, "100");
        SetDlgItemText(1011, "250");
        static_cast<CButton*>(GetDlgItem(1002))->SetCheck(1);
        SetIcon(AfxGetApp()->LoadIcon(128), TRUE);
        if (m_seconds > 0)
            SetTimer(kCloseTimer, static_cast<UINT>(m_seconds * 1000), nullptr);
        return TRUE;
    }

    void OnTimer(UINT_PTR id) override
    {
        if (id == kCloseTimer)
            EndDialog(IDOK);
    }

    void OnVScroll(UINT, UINT position, CScrollBar*) override
    {
        CString text;
        text.Format("%2d", static_cast<int>(position));
        SetDlgItemText(1026, text);
    }

private:
    int m_seconds;
};

class DemoApp : public CWinApp {
public:
    int seconds = 0;
    BOOL InitInstance() override
    {
        TemplateDemo dialog(seconds);
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;
    }
};

DemoApp g_demoApp;

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            g_demoApp.seconds = std::atoi(argv[i + 1]);
    }
    return RunApplication(argc, argv);
}
