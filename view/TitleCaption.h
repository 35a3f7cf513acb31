#pragma once
// The title panel's texts: the header over the double rule and the two-line
// caption that the opening slides in and the title scroll moves.
inline constexpr const char* kTitleHeader = "Система уравнений IFC - 67";
inline constexpr const char* kCaptionLine1 = "Теплофизические свойства";
inline constexpr const char* kCaptionLine2 = "воды и водяного пара";
inline constexpr int kTitleHeaderRows = 46;  // never drawn over by the scroll
