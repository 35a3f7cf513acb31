#include "platform/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/impl/ControlText.h"
#include "platform/impl/ControlWidgets.h"
#include "platform/impl/DialogWindow.h"
#include "platform/impl/Utf8.h"

namespace {

template <typename T>
T* WidgetAs(const CWnd* w)
{
    WindowHandle* h = LookupWindow(w->m_hWnd);
    return h ? dynamic_cast<T*>(h->widget.data()) : nullptr;
}

// Byte offsets of the UTF-8 text and character indices of the Qt text.
int CharIndexOfByte(const QString& text, int byteOffset)
{
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (bytes >= byteOffset)
            return i;
        bytes += text.mid(i, 1).toUtf8().size();
    }
    return static_cast<int>(text.size());
}

int ByteOfCharIndex(const QString& text, int index) { return static_cast<int>(text.left(index).toUtf8().size()); }

}  // namespace

QString ControlText(const WindowHandle* h)
{
    QWidget* w = h->widget;
    if (!w)
        return {};
    if (h->kind == WindowKind::Dialog)
        return w->windowTitle();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

void SetControlText(WindowHandle* h, const QString& text)
{
    QWidget* w = h->widget;
    if (!w)
        return;
    if (h->kind == WindowKind::Dialog)
        w->setWindowTitle(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

int ButtonGetCheck(const WindowHandle* h)
{
    auto* b = qobject_cast<QAbstractButton*>(h->widget.data());
    return b && b->isChecked() ? 1 : 0;
}

void ButtonSetCheck(WindowHandle* h, int check)
{
    auto* b = qobject_cast<QAbstractButton*>(h->widget.data());
    if (b && b->isCheckable())
        b->setChecked(check != 0);
}

int ComboGetCurSel(const WindowHandle* h)
{
    auto* c = qobject_cast<QComboBox*>(h->widget.data());
    return c && c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
}

int ComboSetCurSel(WindowHandle* h, int index)
{
    auto* c = qobject_cast<QComboBox*>(h->widget.data());
    if (!c || index < -1 || index >= c->count())
        return CB_ERR;
    c->setCurrentIndex(index);
    return index;
}

int CButton::GetCheck() const
{
    WindowHandle* h = LookupWindow(m_hWnd);
    return h ? ButtonGetCheck(h) : 0;
}

void CButton::SetCheck(int check)
{
    if (WindowHandle* h = LookupWindow(m_hWnd))
        ButtonSetCheck(h, check);
}

void CEdit::SetSel(int start, int end, BOOL)
{
    // The edit keeps its caret in view by itself.
    auto* e = WidgetAs<QLineEdit>(this);
    if (!e)
        return;
    QString text = e->text();
    if (start < 0) {
        e->deselect();
        return;
    }
    int s = CharIndexOfByte(text, start);
    int t = end < 0 ? static_cast<int>(text.size()) : CharIndexOfByte(text, end);
    if (s == t) {
        e->deselect();
        e->setCursorPosition(t);
    } else {
        e->setSelection(s, t - s);
    }
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    auto* e = WidgetAs<QLineEdit>(this);
    if (!e)
        return;
    QString text = e->text();
    if (e->hasSelectedText()) {
        int s = e->selectionStart();
        start = ByteOfCharIndex(text, s);
        end = ByteOfCharIndex(text, s + static_cast<int>(e->selectedText().size()));
    } else {
        start = end = ByteOfCharIndex(text, e->cursorPosition());
    }
}

void CEdit::SetReadOnly(BOOL readOnly)
{
    WindowHandle* h = LookupWindow(m_hWnd);
    auto* e = WidgetAs<QLineEdit>(this);
    if (!h || !e)
        return;
    e->setReadOnly(readOnly);
    if (readOnly)
        h->style |= ES_READONLY;
    else
        h->style &= ~ES_READONLY;
}

int CComboBox::InsertString(int index, const char* text)
{
    auto* c = WidgetAs<QComboBox>(this);
    if (!c || index > c->count())
        return CB_ERR;
    if (index < 0)
        index = c->count();
    c->insertItem(index, DecodeText(text));
    return index;
}

int CComboBox::AddString(const char* text)
{
    auto* c = WidgetAs<QComboBox>(this);
    if (!c)
        return CB_ERR;
    QString s = DecodeText(text);
    int index = c->count();
    if (GetStyle() & CBS_SORT) {
        index = 0;
        while (index < c->count() && QString::compare(c->itemText(index), s, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    c->insertItem(index, s);
    return index;
}

int CComboBox::DeleteString(int index)
{
    auto* c = WidgetAs<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->removeItem(index);
    return c->count();
}

void CComboBox::ResetContent()
{
    if (auto* c = WidgetAs<QComboBox>(this))
        c->clear();
}

int CComboBox::GetCount() const
{
    auto* c = WidgetAs<QComboBox>(this);
    return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const
{
    WindowHandle* h = LookupWindow(m_hWnd);
    return h ? ComboGetCurSel(h) : CB_ERR;
}

BOOL CComboBox::GetDroppedState() const
{
    auto* c = WidgetAs<QComboBox>(this);
    return c && c->view() && c->view()->isVisible() ? TRUE : FALSE;
}

int CComboBox::SetCurSel(int index)
{
    WindowHandle* h = LookupWindow(m_hWnd);
    return h ? ComboSetCurSel(h, index) : CB_ERR;
}

int CComboBox::GetLBText(int index, CString& text) const
{
    auto* c = WidgetAs<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    text = CString(c->itemText(index).toUtf8().toStdString());
    return text.GetLength();
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    if (auto* u = WidgetAs<UpDownWidget>(this))
        u->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    auto* u = WidgetAs<UpDownWidget>(this);
    lower = u ? u->Lower() : 0;
    upper = u ? u->Upper() : 0;
}

int CSpinButtonCtrl::SetPos(int position)
{
    auto* u = WidgetAs<UpDownWidget>(this);
    return u ? u->SetPos(position) : 0;
}

int CSpinButtonCtrl::GetPos() const
{
    auto* u = WidgetAs<UpDownWidget>(this);
    return u ? u->Pos() : 0;
}
