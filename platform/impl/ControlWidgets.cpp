#include "platform/impl/ControlWidgets.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <qdrawutil.h>

#include "platform/impl/GdiData.h"

namespace {
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatPeriodMs = 100;
constexpr int kComboFieldExtra = 8;  // closed field of a combo box: font cell height + 8
}  // namespace

QPalette DialogPalette()
{
    QPalette p;
    const QColor face = ToQColor(kFace);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, face);
        p.setColor(g, QPalette::Button, face);
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::AlternateBase, face);
        p.setColor(g, QPalette::Light, Qt::white);
        p.setColor(g, QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(g, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(g, QPalette::Dark, QColor(128, 128, 128));
        p.setColor(g, QPalette::Shadow, Qt::black);
        p.setColor(g, QPalette::WindowText, Qt::black);
        p.setColor(g, QPalette::ButtonText, Qt::black);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, r, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    return p;
}

QStyle* DialogStyle()
{
    static QStyle* style = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
        if (!s)
            s = QStyleFactory::create(QStringLiteral("Fusion"));
        if (s)
            s->setParent(qApp);
        return s;
    }();
    return style;
}

void FlatPushButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    QRect r = rect();
    bool pressed = isDown();
    bool checked = isChecked();
    p.fillRect(r, pal.color(QPalette::Button));
    if (checked && !pressed)
        p.fillRect(r.adjusted(1, 1, -1, -1), QBrush(Qt::white, Qt::Dense4Pattern));
    p.setPen(pal.color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (pressed || checked) {
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(1, 1, r.width() - 2, 1);
        p.drawLine(1, 1, 1, r.height() - 2);
    }
    QRect textRect = r;
    if (pressed || checked)
        textRect.translate(1, 1);
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignCenter, text());
    } else {
        p.setPen(pal.color(QPalette::Light));
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter, text());
        p.setPen(pal.color(QPalette::Disabled, QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void EditWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onFocusIn)
        onFocusIn();
}

void GrayFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent)
{
    m_repeat.setSingleShot(false);
    QObject::connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatPeriodMs);
        Step();
    });
}

int UpDownWidget::Clamp(int position) const
{
    return std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void UpDownWidget::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    m_pos = Clamp(m_pos);
}

int UpDownWidget::SetPos(int position)
{
    int previous = m_pos;
    m_pos = Clamp(position);
    return previous;
}

void UpDownWidget::Step()
{
    if (m_pressed == None)
        return;
    // The up arrow moves towards the upper end of the range, whichever way round it is given.
    int towardsUpper = m_upper >= m_lower ? 1 : -1;
    int delta = m_pressed == Up ? towardsUpper : -towardsUpper;
    m_pos = Clamp(m_pos + delta);
    if (onScroll)
        onScroll(SB_THUMBPOSITION, m_pos);
}

void UpDownWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    m_pressed = event->position().y() < height() / 2 ? Up : Down;
    update();
    Step();
    m_repeat.start(kRepeatDelayMs);
}

void UpDownWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressed == None)
        return;
    m_repeat.stop();
    m_pressed = None;
    update();
    if (onScroll)
        onScroll(SB_ENDSCROLL, m_pos);
}

void UpDownWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    int half = height() / 2;
    QRect up(0, 0, width(), half);
    QRect down(0, half, width(), height() - half);
    for (Part part : {Up, Down}) {
        QRect r = part == Up ? up : down;
        bool sunken = m_pressed == part;
        qDrawWinButton(&p, r, pal, sunken, &pal.brush(QPalette::Button));
        // A small solid triangle in the middle of the half.
        int cx = r.center().x() + (sunken ? 1 : 0);
        int cy = r.center().y() + (sunken ? 1 : 0);
        p.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Dark));
        for (int row = 0; row < 3; ++row) {
            int y = part == Up ? cy - 1 + row : cy + 1 - row;
            if (row == 0)
                p.drawPoint(cx, y);
            else
                p.drawLine(cx - row, y, cx + row, y);
        }
    }
}

QWidget* CreateControlWidget(const ControlTemplate& c, QWidget* parent, const QFont& font, int xBase, int yBase,
                             WindowKind* kindOut)
{
    QString text = QString::fromStdString(c.text);
    QWidget* w = nullptr;
    WindowKind kind = WindowKind::Static;
    int height = MulDiv(c.cy, yBase, 8);
    switch (c.controlClass) {
    case ControlClass::Button: {
        kind = WindowKind::Button;
        DWORD type = c.style & BS_TYPEMASK;
        QAbstractButton* b = nullptr;
        if (c.style & BS_PUSHLIKE || type == BS_PUSHBUTTON) {
            QPushButton* p = (c.style & BS_FLAT) ? new FlatPushButton(text, parent) : new QPushButton(text, parent);
            p->setAutoDefault(false);
            p->setCheckable(type == BS_AUTORADIOBUTTON || type == BS_AUTOCHECKBOX);
            b = p;
        } else if (type == BS_AUTORADIOBUTTON) {
            b = new QRadioButton(text, parent);
        } else {
            b = new QCheckBox(text, parent);
        }
        // The group logic of auto radio buttons is the layer's own (a group may
        // end up with no button checked).
        b->setAutoExclusive(false);
        b->setAutoFillBackground(!qobject_cast<QPushButton*>(b));
        w = b;
        break;
    }
    case ControlClass::Edit: {
        kind = WindowKind::Edit;
        auto* e = new EditWidget(parent);
        e->setFrame((c.style & WS_BORDER) || (c.exStyle & (WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)));
        e->setReadOnly(c.style & ES_READONLY);
        e->setText(text);
        w = e;
        break;
    }
    case ControlClass::Static: {
        kind = WindowKind::Static;
        if ((c.style & SS_TYPEMASK) == SS_GRAYFRAME) {
            w = new GrayFrame(parent);
        } else {
            auto* l = new QLabel(text, parent);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setWordWrap(true);
            l->setAutoFillBackground(true);
            w = l;
        }
        break;
    }
    case ControlClass::ComboBox: {
        kind = WindowKind::ComboBox;
        auto* cb = new QComboBox(parent);
        cb->setEditable(false);
        w = cb;
        QFontMetrics fm(font);
        height = fm.ascent() + fm.descent() + kComboFieldExtra;
        break;
    }
    case ControlClass::UpDown:
        kind = WindowKind::UpDown;
        w = new UpDownWidget(parent);
        break;
    }

    w->setFont(font);
    if (QStyle* style = DialogStyle())
        w->setStyle(style);
    w->setPalette(DialogPalette());
    if (kind == WindowKind::Static || kind == WindowKind::UpDown)
        w->setFocusPolicy(Qt::NoFocus);
    else
        w->setFocusPolicy((c.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    w->setGeometry(MulDiv(c.x, xBase, 4), MulDiv(c.y, yBase, 8), MulDiv(c.cx, xBase, 4), height);
    w->setEnabled(!(c.style & WS_DISABLED));
    w->setVisible(c.style & WS_VISIBLE);
    // The first control created lies on top of those after it.
    w->lower();

    *kindOut = kind;
    return w;
}
