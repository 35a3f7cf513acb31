#pragma once
// Fonts requested by face name and cell height, mapped to the installed metric
// twins of the faces the dialog names.
#include <memory>

#include <QString>

#include "platform/impl/GdiData.h"

struct FontRequest {
    int height = 0;  // > 0 cell height, < 0 em height, 0 default
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    BYTE pitchAndFamily = 0;
    QString face;
};

std::shared_ptr<const FontData> MakeFont(const FontRequest& request);

// The installed family that stands in for a face, and whether the face is the
// symbol face. Where the face's metric twin is not installed or lacks
// Cyrillic or Greek letters, another installed family that has both takes
// its place, and standard error says once which stands in for which.
QString FamilyForFace(const QString& face, BYTE pitchAndFamily, bool* symbol);

// A font of the family at an em size in pixels with the pinned rendering.
QFont PinnedFont(const QString& family, int pixelSize, int weight, bool italic);

// The text as it is drawn in the font (UTF-8 in, symbol letters mapped).
QString DrawnText(const FontData& font, const char* text, int length);
