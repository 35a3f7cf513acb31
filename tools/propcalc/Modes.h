#pragma once
// The six input modes as the command line names them: the modes' one table
// (calculation/InputModes.h), looked up by the command line's word.
#include <string_view>

#include "calculation/InputModes.h"

using ModeInfo = InputModeFacts;
inline constexpr const auto& kModes = kInputModes;

// The mode of a label, or nullptr.
inline const ModeInfo* FindMode(std::string_view label) { return FindInputMode(label); }
