#pragma once
// Dialog templates: the window and its controls in dialog units, read from the
// program's resources.
#include <string>
#include <vector>

#include "platform/Win32Types.h"

enum class ControlClass { Button, Edit, Static, ComboBox, UpDown };

struct ControlTemplate {
    ControlClass controlClass = ControlClass::Static;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string text;                  // UTF-8
    DWORD style = 0;                   // includes WS_CHILD and, unless hidden, WS_VISIBLE
    DWORD exStyle = 0;
};

struct DialogTemplate {
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int pointSize = 8;
    std::string face = "MS Sans Serif";
    DWORD style = 0;
    DWORD exStyle = 0;
    std::vector<ControlTemplate> controls;
    // Identifiers in the order Tab goes through the tab stops; tab stops not
    // named here follow in creation order.
    std::vector<int> tabOrder;
};

// Reads the text form of a template; on failure says which line is wrong.
bool ParseDialogTemplate(const std::string& text, DialogTemplate* out, std::string* error);

// Template `id` from the program's resources.
bool LoadDialogTemplate(UINT id, DialogTemplate* out);

// Rounded a * b / c, halves away from zero.
int MulDiv(int a, int b, int c);
