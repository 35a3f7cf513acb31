#include "platform/impl/DialogTemplate.h"

#include <cstdlib>
#include <sstream>

#include <QFile>

namespace {

struct StyleName {
    const char* name;
    DWORD style;
    DWORD exStyle;
};

constexpr StyleName kStyleNames[] = {
    {"popup", WS_POPUP, 0},
    {"caption", WS_CAPTION, 0},
    {"sysmenu", WS_SYSMENU, 0},
    {"minimizebox", WS_MINIMIZEBOX, 0},
    {"modalframe", DS_MODALFRAME, 0},
    {"appwindow", 0, WS_EX_APPWINDOW},
    {"tabstop", WS_TABSTOP, 0},
    {"group", WS_GROUP, 0},
    {"border", WS_BORDER, 0},
    {"disabled", WS_DISABLED, 0},
    {"flat", BS_FLAT, 0},
    {"pushlike", BS_PUSHLIKE, 0},
    {"center", BS_CENTER, 0},
    {"vcenter", BS_VCENTER, 0},
    {"autohscroll", ES_AUTOHSCROLL, 0},
    {"readonly", ES_READONLY, 0},
    {"dropdownlist", CBS_DROPDOWNLIST, 0},
    {"sort", CBS_SORT, 0},
    {"dlgmodalframe", 0, WS_EX_DLGMODALFRAME},
    {"clientedge", 0, WS_EX_CLIENTEDGE},
};

struct KindName {
    const char* name;
    ControlClass controlClass;
    DWORD style;
};

constexpr KindName kKindNames[] = {
    {"pushbutton", ControlClass::Button, BS_PUSHBUTTON},
    {"autoradiobutton", ControlClass::Button, BS_AUTORADIOBUTTON},
    {"autocheckbox", ControlClass::Button, BS_AUTOCHECKBOX},
    {"edit", ControlClass::Edit, ES_LEFT},
    {"ltext", ControlClass::Static, SS_LEFT},
    {"grayframe", ControlClass::Static, SS_GRAYFRAME},
    {"combobox", ControlClass::ComboBox, 0},
    {"updown", ControlClass::UpDown, 0},
};

// Splits a line into words; a double-quoted word may hold blanks.
bool SplitWords(const std::string& line, std::vector<std::string>* words)
{
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                return false;
            words->push_back(line.substr(i, end - i + 1));
            i = end + 1;
        } else {
            size_t end = line.find_first_of(" \t", i);
            if (end == std::string::npos)
                end = line.size();
            words->push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool Unquote(const std::string& word, std::string* text)
{
    if (word.size() < 2 || word.front() != '"' || word.back() != '"')
        return false;
    *text = word.substr(1, word.size() - 2);
    return true;
}

bool ToInt(const std::string& word, int* value)
{
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0')
        return false;
    *value = static_cast<int>(v);
    return true;
}

bool AddStyles(const std::vector<std::string>& words, size_t first, DWORD* style, DWORD* exStyle, bool* hidden)
{
    for (size_t i = first; i < words.size(); ++i) {
        if (hidden && words[i] == "hidden") {
            *hidden = true;
            continue;
        }
        bool known = false;
        for (const StyleName& s : kStyleNames) {
            if (words[i] == s.name) {
                *style |= s.style;
                *exStyle |= s.exStyle;
                known = true;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

bool ParseControl(const std::vector<std::string>& w, ControlTemplate* c)
{
    const KindName* kind = nullptr;
    for (const KindName& k : kKindNames) {
        if (w[0] == k.name)
            kind = &k;
    }
    if (!kind || w.size() < 7)
        return false;
    c->controlClass = kind->controlClass;
    c->style = WS_CHILD | kind->style;
    if (!ToInt(w[1], &c->id) || !ToInt(w[2], &c->x) || !ToInt(w[3], &c->y) || !ToInt(w[4], &c->cx) ||
        !ToInt(w[5], &c->cy) || !Unquote(w[6], &c->text))
        return false;
    bool hidden = false;
    if (!AddStyles(w, 7, &c->style, &c->exStyle, &hidden))
        return false;
    if (!hidden)
        c->style |= WS_VISIBLE;
    return true;
}

}  // namespace

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = static_cast<long long>(a) * b;
    bool negative = (p < 0) != (c < 0);
    long long n = p < 0 ? -p : p;
    long long d = c < 0 ? -static_cast<long long>(c) : c;
    long long q = (2 * n + d) / (2 * d);
    return static_cast<int>(negative ? -q : q);
}

bool ParseDialogTemplate(const std::string& text, DialogTemplate* out, std::string* error)
{
    *out = DialogTemplate();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool haveDialog = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::vector<std::string> w;
        bool ok = SplitWords(line, &w);
        if (ok && w.empty())
            continue;
        if (ok && w[0] == "dialog" && w.size() == 6) {
            ok = ToInt(w[1], &out->id) && ToInt(w[2], &out->x) && ToInt(w[3], &out->y) && ToInt(w[4], &out->cx) &&
                 ToInt(w[5], &out->cy);
            haveDialog = ok;
        } else if (ok && w[0] == "caption" && w.size() == 2) {
            ok = Unquote(w[1], &out->caption);
        } else if (ok && w[0] == "font" && w.size() == 3) {
            ok = ToInt(w[1], &out->pointSize) && Unquote(w[2], &out->face);
            out->style |= DS_SETFONT;
        } else if (ok && w[0] == "taborder") {
            for (size_t i = 1; ok && i < w.size(); ++i) {
                int id = 0;
                ok = ToInt(w[i], &id);
                out->tabOrder.push_back(id);
            }
        } else if (ok && (w[0] == "style" || w[0] == "exstyle")) {
            ok = AddStyles(w, 1, &out->style, &out->exStyle, nullptr);
        } else if (ok) {
            ControlTemplate c;
            ok = ParseControl(w, &c);
            if (ok)
                out->controls.push_back(c);
        }
        if (!ok) {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + line;
            return false;
        }
    }
    if (!haveDialog) {
        if (error)
            *error = "no dialog line";
        return false;
    }
    return true;
}

bool LoadDialogTemplate(UINT id, DialogTemplate* out)
{
    QFile file(QStringLiteral(":/dialog%1.txt").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    return ParseDialogTemplate(bytes.toStdString(), out, nullptr) && out->id == static_cast<int>(id);
}
