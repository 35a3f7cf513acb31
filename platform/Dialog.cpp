#include "platform/Dialog.h"

#include <cstdlib>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "platform/App.h"
#include "platform/Services.h"
#include "platform/impl/ControlText.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/Utf8.h"

CDialog::CDialog(UINT templateId, CWnd*) : m_nIDTemplate(templateId) {}

CDialog::~CDialog()
{
    // A dialog object that goes while its window is still there takes the
    // window with it, quietly.
    if (m_window) {
        DialogWindow* w = m_window;
        w->End(IDCANCEL);
        w->DestroyChildren();
        w->ForgetOwner();
        w->deleteLater();
        m_window = nullptr;
    }
}

int CDialog::DoModal()
{
    InitPlatform();
    auto* window = new DialogWindow(this);
    m_window = window;
    if (!window->Create(m_nIDTemplate)) {
        m_window = nullptr;
        delete window;
        return -1;
    }
    CPoint created = window->WindowRect().TopLeft();
    BOOL focusFirst = OnInitDialog();
    if (!window->Ending()) {
        if (focusFirst) {
            for (HWND child : window->Children()) {
                WindowHandle* h = LookupWindow(child);
                if ((h->style & WS_TABSTOP) && !h->widget->isHidden() && h->widget->isEnabled()) {
                    GotoDlgCtrl(FromHandle(child));
                    break;
                }
            }
        }
        // A dialog that its set-up did not move is centred on the screen.
        if (window->WindowRect().TopLeft() == created)
            window->CenterOnScreen();
        window->ShowDialog();
        window->RunModal();
    }
    int result = window->Result();
    DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

void CDialog::EndDialog(int result)
{
    if (m_window)
        m_window->End(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (!m_window)
        return FALSE;
    m_window->BeginDataExchange();
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    m_window->EndDataExchange();
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    WindowHandle* h = control ? LookupWindow(control->m_hWnd) : nullptr;
    if (!h || !h->widget)
        return;
    h->widget->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(h->widget.data()))
        e->selectAll();
    // In a window that is not the active one the control becomes the one that
    // takes the keys without being told by Qt: an edit is told here.
    if (h->kind == WindowKind::Edit && m_window && QApplication::focusWidget() != h->widget &&
        m_window->focusWidget() == h->widget)
        m_window->Notify(h->id, EN_SETFOCUS);
}

void CDialog::NextDlgCtrl() const
{
    if (m_window)
        m_window->FocusNext(true);
}

void CDialog::PrevDlgCtrl() const
{
    if (m_window)
        m_window->FocusNext(false);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    // An open drop-down list keeps Escape and Enter for itself.
    if (QApplication::activePopupWidget())
        return FALSE;
    if (msg->wParam == VK_ESCAPE) {
        OnCancel();
        return TRUE;
    }
    if (msg->wParam == VK_TAB) {
        if (m_window)
            m_window->FocusNext(GetKeyState(VK_SHIFT) >= 0);
        return TRUE;
    }
    if (msg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        WindowHandle* h = focus ? LookupWindow(focus->m_hWnd) : nullptr;
        if (h && h->dialog == m_window && h->kind == WindowKind::Button &&
            qobject_cast<QPushButton*>(h->widget.data()) && !(h->style & BS_PUSHLIKE)) {
            m_window->Notify(h->id, BN_CLICKED);
        } else {
            OnOK();
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnClose() { OnCancel(); }

namespace {
WindowHandle* ItemOf(CDataExchange* dx, int id)
{
    CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
    return item ? LookupWindow(item->m_hWnd) : nullptr;
}
}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    WindowHandle* h = ItemOf(dx, id);
    if (!h || h->primary == &control)
        return;
    control.m_hWnd = h->hwnd;
    h->primary = &control;
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    WindowHandle* h = ItemOf(dx, id);
    if (!h || (h->dialog && h->dialog->ClickHeld(id)))
        return;
    if (dx->m_bSaveAndValidate)
        value = ButtonGetCheck(h);
    else
        ButtonSetCheck(h, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    WindowHandle* h = ItemOf(dx, id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate) {
        QByteArray text = ControlText(h).toUtf8();
        char* end = nullptr;
        long v = std::strtol(text.constData(), &end, 10);
        // A text that is not a whole number leaves the member as it was.
        if (end != text.constData()) {
            while (*end == ' ')
                ++end;
            if (*end == '\0')
                value = static_cast<int>(v);
        }
    } else {
        SetControlText(h, QString::number(value));
    }
}

void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    WindowHandle* h = ItemOf(dx, id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        value = ControlText(h).toUtf8().toStdString();
    else
        SetControlText(h, DecodeText(value.c_str(), static_cast<qsizetype>(value.size())));
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    std::string text = value.str();
    DDX_Text(dx, id, text);
    value = CString(text);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    WindowHandle* h = ItemOf(dx, id);
    if (!h)
        return;
    if (dx->m_bSaveAndValidate)
        index = ComboGetCurSel(h);
    else
        ComboSetCurSel(h, index);
}
