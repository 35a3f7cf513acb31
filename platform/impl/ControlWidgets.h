#pragma once
// Qt widgets that take the place of the template's controls.
#include <functional>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Win32Types.h"
#include "platform/impl/DialogTemplate.h"
#include "platform/impl/WindowHandle.h"

// Palette and style shared by the dialog and its controls: the classic 3-D
// look on the dialog face colour.
QPalette DialogPalette();
class QStyle;
QStyle* DialogStyle();

// The widget of a template control at its pixel place (dialog units scaled by
// the base units), visible and enabled as its styles say, in the dialog font.
QWidget* CreateControlWidget(const ControlTemplate& c, QWidget* parent, const QFont& font, int xBase, int yBase,
                             WindowKind* kind);

// A push-like radio button with the flat style: a one-pixel frame, and a
// pressed-in look while checked.
class FlatPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class EditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onFocusIn;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A frame of the grey-frame static style: a one-pixel grey outline.
class GrayFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The up-down control: an up arrow above a down arrow. A press steps the
// position towards the upper (or lower) end of the range and repeats while the
// button is held.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent);
    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    int SetPos(int position);
    int Pos() const { return m_pos; }
    std::function<void(UINT code, int position)> onScroll;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Part { None, Up, Down };
    int Clamp(int position) const;
    void Step();
    Part m_pressed = None;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    QTimer m_repeat;
};
